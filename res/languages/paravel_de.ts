<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>Da&amp;tei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Blank</source>
        <translation>&amp;Leere Seite</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>&amp;Startseite</translation>
    </message>
    <message>
        <source>&amp;Current Page</source>
        <translation>&amp;Aktuelle Seite</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;From Clipboard</source>
        <translation>Aus der &amp;Zwischenablage</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save &amp;HTML...</source>
        <translation>&amp;HTML speichern...</translation>
    </message>
    <message>
        <source>Quick Save...</source>
        <translation>Schnellspeichern...</translation>
    </message>
    <message>
        <source>Auto Save</source>
        <translation>Automatisch speichern</translation>
    </message>
    <message>
        <source>Page by Email...</source>
        <translation>Seite per E-Mail senden...</translation>
    </message>
    <message>
        <source>Link by Email...</source>
        <translation>Link per E-Mail senden...</translation>
    </message>
    <message>
        <source>Pa&amp;ge Setup</source>
        <translation>Seite ein&amp;richten</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>Property...</source>
        <translation>Eigenschaften...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Close &amp;All</source>
        <translation>&amp;Alle schließen</translation>
    </message>
    <message>
        <source>Close All - &amp;Keep Current</source>
        <translation>Alle schließen - aktuelles b&amp;ehalten</translation>
    </message>
    <message>
        <source>Work &amp;Offline</source>
        <translation>&amp;Offline arbeiten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Select All...</source>
        <translation>Alles markieren</translation>
    </message>
    <message>
        <source>&amp;Find on this page...</source>
        <translation>Auf dieser Seite &amp;suchen...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>&amp;Rückwärts suchen</translation>
    </message>
    <message>
        <source>Undo Close</source>
        <translation>Schließen rückgängig</translation>
    </message>
    <message>
        <source>&amp;UnClose the recently closed window</source>
        <translation>Zuletzt geschlossenes Fenster &amp;wiederherstellen</translation>
    </message>
    <message>
        <source>E&amp;dit</source>
        <translation>Im E&amp;ditor bearbeiten</translation>
    </message>
    <message>
        <source>S&amp;ource</source>
        <translation>&amp;Quelltext</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Symbolleisten</translation>
    </message>
    <message>
        <source>&amp;Standard Buttons</source>
        <translation>&amp;Standardschaltflächen</translation>
    </message>
    <message>
        <source>&amp;Address Bar</source>
        <translation>&amp;Adressleiste</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>F&amp;avorites Bar</source>
        <translation>&amp;Favoritenleiste</translation>
    </message>
    <message>
        <source>&amp;External Tools</source>
        <translation>&amp;Externe Programme</translation>
    </message>
    <message>
        <source>Tas&amp;k Bar</source>
        <translation>Ta&amp;bleiste</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>Sta&amp;tusleiste</translation>
    </message>
    <message>
        <source>Customize Tool Bar</source>
        <translation>Symbolleiste anpassen</translation>
    </message>
    <message>
        <source>Customize System Buttons</source>
        <translation>Systemschaltflächen anpassen</translation>
    </message>
    <message>
        <source>Pre Window</source>
        <translation>Vorheriges Fenster</translation>
    </message>
    <message>
        <source>Next Window</source>
        <translation>Nächstes Fenster</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>Alle schließen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Explore Bar</source>
        <translation>Explorerleiste</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suche</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>&amp;Favorites</source>
        <translation>&amp;Favoriten</translation>
    </message>
    <message>
        <source>F&amp;older</source>
        <translation>&amp;Ordner</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ressourcen</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>H&amp;idden</source>
        <translation>Aus&amp;blenden</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>V&amp;orwärts</translation>
    </message>
    <message>
        <source>&amp;Start Page</source>
        <translation>S&amp;tartseite</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Refres&amp;h All</source>
        <translation>&amp;Alle aktualisieren</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>Alle abbrechen</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Schriftgrad</translation>
    </message>
    <message>
        <source>Largest</source>
        <translation>Sehr groß</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Smallest</source>
        <translation>Sehr klein</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Reset Zoom</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codierung</translation>
    </message>
    <message>
        <source>Display Local IP Address</source>
        <translation>Lokale IP-Adresse anzeigen</translation>
    </message>
    <message>
        <source>Display Available Memory Resource</source>
        <translation>Freien Arbeitsspeicher anzeigen</translation>
    </message>
    <message>
        <source>Display Modem Speed</source>
        <translation>Modemgeschwindigkeit anzeigen</translation>
    </message>
    <message>
        <source>Don&apos;t Display scroll text in Statusbar</source>
        <translation>Keinen Lauftext in der Statusleiste anzeigen</translation>
    </message>
    <message>
        <source>F&amp;avorites</source>
        <translation>Fa&amp;voriten</translation>
    </message>
    <message>
        <source>&amp;Add To Favorites...</source>
        <translation>Zu Favoriten &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>Organize Favorites...</source>
        <translation>Favoriten verwalten...</translation>
    </message>
    <message>
        <source>Import/Export</source>
        <translation>Importieren/Exportieren</translation>
    </message>
    <message>
        <source>Import Favorites...</source>
        <translation>Favoriten importieren...</translation>
    </message>
    <message>
        <source>Export Favorites...</source>
        <translation>Favoriten exportieren...</translation>
    </message>
    <message>
        <source>Short&amp;cuts</source>
        <translation>&amp;Kurzwahl</translation>
    </message>
    <message>
        <source>&amp;Groups</source>
        <translation>&amp;Gruppen</translation>
    </message>
    <message>
        <source>&amp;Organize Groups...</source>
        <translation>Gruppen &amp;verwalten...</translation>
    </message>
    <message>
        <source>Save Windows As Group...</source>
        <translation>Fenster als Gruppe speichern...</translation>
    </message>
    <message>
        <source>&amp;Add To Group</source>
        <translation>Zu Gruppe &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Open Startup &amp;Group</source>
        <translation>&amp;Startgruppe öffnen</translation>
    </message>
    <message>
        <source>&amp;Open All Links</source>
        <translation>&amp;Alle Links öffnen</translation>
    </message>
    <message>
        <source>Open &amp;Favorite Links</source>
        <translation>&amp;Favoritenlinks öffnen</translation>
    </message>
    <message>
        <source>Open &amp;Start Folder</source>
        <translation>Start&amp;ordner öffnen</translation>
    </message>
    <message>
        <source>Stop Open Windows</source>
        <translation>Öffnen der Fenster abbrechen</translation>
    </message>
    <message>
        <source>Edit URL Alias</source>
        <translation>URL-Aliasse bearbeiten</translation>
    </message>
    <message>
        <source>Edit URL Shortcut</source>
        <translation>URL-Kurzwahlen bearbeiten</translation>
    </message>
    <message>
        <source>Edit Quick Search...</source>
        <translation>Schnellsuche bearbeiten...</translation>
    </message>
    <message>
        <source>Use URL Alias</source>
        <translation>URL-Aliasse verwenden</translation>
    </message>
    <message>
        <source>Use URL Shortcut</source>
        <translation>URL-Kurzwahlen verwenden</translation>
    </message>
    <message>
        <source>Use 3721 Chinese URL</source>
        <translation>Chinesische 3721-Adressen verwenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Paravel Options...</source>
        <translation>Paravel-&amp;Optionen...</translation>
    </message>
    <message>
        <source>Browse Modes</source>
        <translation>Surfmodus</translation>
    </message>
    <message>
        <source>User Default</source>
        <translation>Benutzerstandard</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Open in New Window</source>
        <translation>In neuem Fenster öffnen</translation>
    </message>
    <message>
        <source>New Addresses</source>
        <translation>Neue Adressen</translation>
    </message>
    <message>
        <source>Links in Pages</source>
        <translation>Links in Seiten</translation>
    </message>
    <message>
        <source>Favorites&amp;&amp;Links</source>
        <translation>Favoriten &amp;&amp; Links</translation>
    </message>
    <message>
        <source>Histories</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation>Lokale Dateien</translation>
    </message>
    <message>
        <source>Activate New Window</source>
        <translation>Neues Fenster aktivieren</translation>
    </message>
    <message>
        <source>Ask Where to Save Downloads</source>
        <translation>Speicherort für Downloads erfragen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Neuen Tab neben dem aktuellen öffnen</translation>
    </message>
    <message>
        <source>Page Download Control</source>
        <translation>Seiteninhalte laden</translation>
    </message>
    <message>
        <source>Load &amp;Images(Current Window)</source>
        <translation>&amp;Bilder laden (aktuelles Fenster)</translation>
    </message>
    <message>
        <source>Load &amp;Videos(Current Window)</source>
        <translation>&amp;Videos laden (aktuelles Fenster)</translation>
    </message>
    <message>
        <source>Load &amp;Sounds(Current Window)</source>
        <translation>&amp;Klänge laden (aktuelles Fenster)</translation>
    </message>
    <message>
        <source>Allow S&amp;cripts(Current Window)</source>
        <translation>&amp;Skripte erlauben (aktuelles Fenster)</translation>
    </message>
    <message>
        <source>Allow Java Applet(Current Window)</source>
        <translation>Java-Applets erlauben (aktuelles Fenster)</translation>
    </message>
    <message>
        <source>Allow ActiveX(Current Window)</source>
        <translation>ActiveX erlauben (aktuelles Fenster)</translation>
    </message>
    <message>
        <source>Add to &amp;Popup Filter</source>
        <translation>Zum &amp;Popup-Filter hinzufügen</translation>
    </message>
    <message>
        <source>E&amp;able Popup Filter List</source>
        <translation>Popup-Filterliste &amp;aktivieren</translation>
    </message>
    <message>
        <source>&amp;Edit Filter List...</source>
        <translation>Filterliste &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>Enable Auto Popup Filter(Current Window)</source>
        <translation>Automatischen Popup-Filter aktivieren (aktuelles Fenster)</translation>
    </message>
    <message>
        <source>Enable Content Filter</source>
        <translation>Inhaltsfilter aktivieren</translation>
    </message>
    <message>
        <source>Use &amp;Proxy Server</source>
        <translation>Proxyserver &amp;verwenden</translation>
    </message>
    <message>
        <source>Quick P&amp;roxy Setting</source>
        <translation>Proxy-Schnell&amp;einstellung</translation>
    </message>
    <message>
        <source>Export Proxy List...</source>
        <translation>Proxyliste exportieren...</translation>
    </message>
    <message>
        <source>Import Proxy List...</source>
        <translation>Proxyliste importieren...</translation>
    </message>
    <message>
        <source>Use Web Proxy/Translate</source>
        <translation>Webproxy/Übersetzer verwenden</translation>
    </message>
    <message>
        <source>Translate(Current Window)</source>
        <translation>Übersetzen (aktuelles Fenster)</translation>
    </message>
    <message>
        <source>&amp;Web Proxy(Current Window)</source>
        <translation>&amp;Webproxy (aktuelles Fenster)</translation>
    </message>
    <message>
        <source>Set as Default Browser...</source>
        <translation>Als Standardbrowser festlegen...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Ext&amp;ras</translation>
    </message>
    <message>
        <source>&amp;Downloads</source>
        <translation>&amp;Downloads</translation>
    </message>
    <message>
        <source>Links List...</source>
        <translation>Linkliste...</translation>
    </message>
    <message>
        <source>Simple Collector...</source>
        <translation>Textsammler...</translation>
    </message>
    <message>
        <source>Fill Current Form</source>
        <translation>Aktuelles Formular ausfüllen</translation>
    </message>
    <message>
        <source>Save Current Form Data</source>
        <translation>Formulardaten speichern</translation>
    </message>
    <message>
        <source>Save Current Form Data as General Form</source>
        <translation>Formulardaten als allgemeines Formular speichern</translation>
    </message>
    <message>
        <source>&amp;Auto Scrolling</source>
        <translation>&amp;Automatisch rollen</translation>
    </message>
    <message>
        <source>&amp;Current Window Uses Auto Scrolling</source>
        <translation>&amp;Aktuelles Fenster automatisch rollen</translation>
    </message>
    <message>
        <source>Auto Scrolling after downloading</source>
        <translation>Nach dem Laden automatisch rollen</translation>
    </message>
    <message>
        <source>All Windows Use Auto Scrolling</source>
        <translation>Alle Fenster automatisch rollen</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Langsam</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Schnell</translation>
    </message>
    <message>
        <source>Use Mouse to Control Speed</source>
        <translation>Geschwindigkeit mit der Maus steuern</translation>
    </message>
    <message>
        <source>Use Auto Refresh</source>
        <translation>Automatisch aktualisieren</translation>
    </message>
    <message>
        <source>Set Refresh Frequency</source>
        <translation>Aktualisierungsintervall festlegen</translation>
    </message>
    <message>
        <source>Set Page &amp;Background Color</source>
        <translation>Seiten&amp;hintergrundfarbe</translation>
    </message>
    <message>
        <source>Choose Background Color...</source>
        <translation>Hintergrundfarbe wählen...</translation>
    </message>
    <message>
        <source>Use Current Default Color</source>
        <translation>Aktuelle Standardfarbe verwenden</translation>
    </message>
    <message>
        <source>Set Default Background Color for All Windows</source>
        <translation>Standardhintergrundfarbe für alle Fenster setzen</translation>
    </message>
    <message>
        <source>Auto Set Background Color</source>
        <translation>Hintergrundfarbe automatisch setzen</translation>
    </message>
    <message>
        <source>Set Background Pic</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>&amp;Clean System</source>
        <translation>System &amp;bereinigen</translation>
    </message>
    <message>
        <source>&amp;Clean Cookies</source>
        <translation>&amp;Cookies löschen</translation>
    </message>
    <message>
        <source>Clean C&amp;ache</source>
        <translation>C&amp;ache leeren</translation>
    </message>
    <message>
        <source>Clean &amp;History</source>
        <translation>&amp;Verlauf löschen</translation>
    </message>
    <message>
        <source>Clean A&amp;ddresses</source>
        <translation>A&amp;dressen löschen</translation>
    </message>
    <message>
        <source>Clean Paravel Form Data</source>
        <translation>Paravel-Formulardaten löschen</translation>
    </message>
    <message>
        <source>Clean A&amp;ll</source>
        <translation>A&amp;lles bereinigen</translation>
    </message>
    <message>
        <source>External &amp;Utilities</source>
        <translation>E&amp;xterne Programme</translation>
    </message>
    <message>
        <source>Utility &amp;Manager</source>
        <translation>Programm&amp;verwaltung</translation>
    </message>
    <message>
        <source>E-&amp;Mail</source>
        <translation>E-&amp;Mail</translation>
    </message>
    <message>
        <source>Address &amp;Book</source>
        <translation>Ad&amp;ressbuch</translation>
    </message>
    <message>
        <source>&amp;Synchronize...</source>
        <translation>&amp;Synchronisieren...</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Über&amp;lappend</translation>
    </message>
    <message>
        <source>&amp;Tile Horizontal</source>
        <translation>&amp;Untereinander</translation>
    </message>
    <message>
        <source>Tile &amp;Vertical</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Sperren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Paravel...</source>
        <translation>&amp;Über Paravel...</translation>
    </message>
    <message>
        <source>Add to Favorite</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Add to Group</source>
        <translation>Zu Gruppe &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Assign Shortcut...</source>
        <translation>Kurzwahl zuweisen...</translation>
    </message>
    <message>
        <source>Assign Alias...</source>
        <translation>Alias zuweisen...</translation>
    </message>
    <message>
        <source>Set Sticky Name</source>
        <translation>Festen Namen setzen</translation>
    </message>
    <message>
        <source>Pr&amp;otect this Tab</source>
        <translation>Tab &amp;schützen</translation>
    </message>
    <message>
        <source>Tab &amp;Locked</source>
        <translation>Tab &amp;gesperrt</translation>
    </message>
    <message>
        <source>Close All other Unlocked Window</source>
        <translation>Alle anderen nicht gesperrten Fenster schließen</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Adresse kopieren</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Set as Most Favorite</source>
        <translation>Als meistbesuchten Favoriten festlegen</translation>
    </message>
    <message>
        <source>Add To Startup Folder</source>
        <translation>Zum Startordner hinzufügen</translation>
    </message>
    <message>
        <source>Add Alias to the URL</source>
        <translation>Alias für die Adresse anlegen</translation>
    </message>
    <message>
        <source>Add Shortcut to the URL</source>
        <translation>Kurzwahl für die Adresse anlegen</translation>
    </message>
    <message>
        <source>Open All Links</source>
        <translation>Alle Links öffnen</translation>
    </message>
    <message>
        <source>Open Most Favorites</source>
        <translation>Meistbesuchte Favoriten öffnen</translation>
    </message>
    <message>
        <source>Set As Startup Folder</source>
        <translation>Als Startordner festlegen</translation>
    </message>
    <message>
        <source>Set As Most Favorite Folder</source>
        <translation>Als Ordner der meistbesuchten Favoriten festlegen</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Reset Order</source>
        <translation>Reihenfolge zurücksetzen</translation>
    </message>
    <message>
        <source>Auto-Select</source>
        <translation>Automatisch auswählen</translation>
    </message>
    <message>
        <source>Unicode (UTF-8)</source>
        <translation>Unicode (UTF-8)</translation>
    </message>
    <message>
        <source>Western European (Windows)</source>
        <translation>Westeuropäisch (Windows)</translation>
    </message>
    <message>
        <source>Central European (Windows)</source>
        <translation>Mitteleuropäisch (Windows)</translation>
    </message>
    <message>
        <source>Central European (ISO)</source>
        <translation>Mitteleuropäisch (ISO)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows)</source>
        <translation>Kyrillisch (Windows)</translation>
    </message>
    <message>
        <source>Cyrillic (KOI8-R)</source>
        <translation>Kyrillisch (KOI8-R)</translation>
    </message>
    <message>
        <source>Greek (Windows)</source>
        <translation>Griechisch (Windows)</translation>
    </message>
    <message>
        <source>Turkish (Windows)</source>
        <translation>Türkisch (Windows)</translation>
    </message>
    <message>
        <source>Hebrew (Windows)</source>
        <translation>Hebräisch (Windows)</translation>
    </message>
    <message>
        <source>Arabic (Windows)</source>
        <translation>Arabisch (Windows)</translation>
    </message>
    <message>
        <source>Baltic (Windows)</source>
        <translation>Baltisch (Windows)</translation>
    </message>
    <message>
        <source>Vietnamese (Windows)</source>
        <translation>Vietnamesisch (Windows)</translation>
    </message>
    <message>
        <source>Thai (Windows)</source>
        <translation>Thailändisch (Windows)</translation>
    </message>
    <message>
        <source>Japanese (Shift-JIS)</source>
        <translation>Japanisch (Shift-JIS)</translation>
    </message>
    <message>
        <source>Japanese (EUC)</source>
        <translation>Japanisch (EUC)</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>Chinese Simplified (GBK)</source>
        <translation>Chinesisch vereinfacht (GBK)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GB18030)</source>
        <translation>Chinesisch vereinfacht (GB18030)</translation>
    </message>
    <message>
        <source>Chinese Traditional (Big5)</source>
        <translation>Chinesisch traditionell (Big5)</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Paravel Options</source>
        <translation>Paravel-Optionen</translation>
    </message>
    <message>
        <source>Select Download Tool</source>
        <translation>Download-Programm wählen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>New option will apply to new windows.</source>
        <translation>Die neue Einstellung gilt für neue Fenster.</translation>
    </message>
    <message>
        <source>Delete Typed URLs</source>
        <translation>Eingegebene Adressen löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Leere Seite</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Current Window</source>
        <translation>Aktuelles Fenster</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Save HTML</source>
        <translation>HTML speichern</translation>
    </message>
    <message>
        <source>Auto Save</source>
        <translation>Automatisch speichern</translation>
    </message>
    <message>
        <source>Lock Window</source>
        <translation>Fenster sperren</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>In neuem Fenster öffnen</translation>
    </message>
    <message>
        <source>Tool Bar and Status Bar</source>
        <translation>Symbolleiste und Statusleiste</translation>
    </message>
    <message>
        <source>Domain Completion</source>
        <translation>Domänenergänzung</translation>
    </message>
    <message>
        <source>Only run one instance</source>
        <translation>Nur eine Instanz ausführen</translation>
    </message>
    <message>
        <source>Minimize to System Tray</source>
        <translation>In den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Disable Script Error</source>
        <translation>Skriptfehler nicht melden</translation>
    </message>
    <message>
        <source>Lock HomePage</source>
        <translation>Startseite sperren</translation>
    </message>
    <message>
        <source>Need Confirm when Exit</source>
        <translation>Beenden bestätigen</translation>
    </message>
    <message>
        <source>Need Confirm When Close All</source>
        <translation>Alle schließen bestätigen</translation>
    </message>
    <message>
        <source>Use Mouse Gestures</source>
        <translation>Mausgesten verwenden</translation>
    </message>
    <message>
        <source>Display Animation Icon</source>
        <translation>Animiertes Symbol anzeigen</translation>
    </message>
    <message>
        <source>Use Single Column Favorite Menu</source>
        <translation>Favoritenmenü einspaltig anzeigen</translation>
    </message>
    <message>
        <source>Display Open All Favorites Menu</source>
        <translation>Menüpunkt „Alle Favoriten öffnen“ anzeigen</translation>
    </message>
    <message>
        <source>Display Add Favorite Menu</source>
        <translation>Menüpunkt „Favorit hinzufügen“ anzeigen</translation>
    </message>
    <message>
        <source>Use Compacted Favorite Bar</source>
        <translation>Kompakte Favoritenleiste verwenden</translation>
    </message>
    <message>
        <source>Max Menu Width</source>
        <translation>Maximale Menübreite</translation>
    </message>
    <message>
        <source>Default Skin Path</source>
        <translation>Ordner der Hintergrundbilder</translation>
    </message>
    <message>
        <source>Group Path</source>
        <translation>Gruppenordner</translation>
    </message>
    <message>
        <source>Text options:</source>
        <translation>Textoptionen:</translation>
    </message>
    <message>
        <source>No text labels</source>
        <translation>Keine Beschriftung</translation>
    </message>
    <message>
        <source>Show text labels</source>
        <translation>Beschriftung anzeigen</translation>
    </message>
    <message>
        <source>Selective text on right</source>
        <translation>Beschriftung rechts (Auswahl)</translation>
    </message>
    <message>
        <source>Small Icons</source>
        <translation>Kleine Symbole</translation>
    </message>
    <message>
        <source>Use Color Icons</source>
        <translation>Farbige Symbole verwenden</translation>
    </message>
    <message>
        <source>Display Local IP Address</source>
        <translation>Lokale IP-Adresse anzeigen</translation>
    </message>
    <message>
        <source>Display Available Memory Resource</source>
        <translation>Freien Arbeitsspeicher anzeigen</translation>
    </message>
    <message>
        <source>Display Modem Speed</source>
        <translation>Modemgeschwindigkeit anzeigen</translation>
    </message>
    <message>
        <source>New Address</source>
        <translation>Neue Adresse</translation>
    </message>
    <message>
        <source>Favorites&amp;&amp;Links</source>
        <translation>Favoriten &amp;&amp; Links</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Local Files</source>
        <translation>Lokale Dateien</translation>
    </message>
    <message>
        <source>Links in Page</source>
        <translation>Links in der Seite</translation>
    </message>
    <message>
        <source>Activate New Window</source>
        <translation>Neues Fenster aktivieren</translation>
    </message>
    <message>
        <source>Activate Sequence:</source>
        <translation>Aktivierungsreihenfolge:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächstes</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorheriges</translation>
    </message>
    <message>
        <source>Ctrl+N:</source>
        <translation>Strg+N:</translation>
    </message>
    <message>
        <source>Mouse Down:</source>
        <translation>Maustaste:</translation>
    </message>
    <message>
        <source>Max Windows Open once</source>
        <translation>Höchstens gleichzeitig zu öffnende Fenster</translation>
    </message>
    <message>
        <source>Interval between Windows open (Seconds)</source>
        <translation>Abstand zwischen dem Öffnen der Fenster (Sekunden)</translation>
    </message>
    <message>
        <source>Tab position:</source>
        <translation>Tab-Position:</translation>
    </message>
    <message>
        <source>Tab at Bottom</source>
        <translation>Tabs unten</translation>
    </message>
    <message>
        <source>Tab at Top</source>
        <translation>Tabs oben</translation>
    </message>
    <message>
        <source>Multiple line</source>
        <translation>Mehrzeilig</translation>
    </message>
    <message>
        <source>Auto Adjusting Tab</source>
        <translation>Tabbreite automatisch anpassen</translation>
    </message>
    <message>
        <source>Display New Tab Next to Current</source>
        <translation>Neuen Tab neben dem aktuellen anzeigen</translation>
    </message>
    <message>
        <source>Use Flat Button Tab</source>
        <translation>Flache Tabs verwenden</translation>
    </message>
    <message>
        <source>Max Characters</source>
        <translation>Maximale Zeichenzahl</translation>
    </message>
    <message>
        <source>Max Width</source>
        <translation>Maximale Breite</translation>
    </message>
    <message>
        <source>Min Width</source>
        <translation>Minimale Breite</translation>
    </message>
    <message>
        <source>Left Click Tab</source>
        <translation>Linksklick auf Tab</translation>
    </message>
    <message>
        <source>Middle Click Tab</source>
        <translation>Mittelklick auf Tab</translation>
    </message>
    <message>
        <source>Right Click and hold Ctrl</source>
        <translation>Rechtsklick mit gedrückter Strg-Taste</translation>
    </message>
    <message>
        <source>Load Images</source>
        <translation>Bilder laden</translation>
    </message>
    <message>
        <source>Load Video</source>
        <translation>Videos laden</translation>
    </message>
    <message>
        <source>Load Sounds</source>
        <translation>Klänge laden</translation>
    </message>
    <message>
        <source>Play Animation</source>
        <translation>Animationen abspielen</translation>
    </message>
    <message>
        <source>Allow Scripts</source>
        <translation>Skripte erlauben</translation>
    </message>
    <message>
        <source>Allow Java Applet</source>
        <translation>Java-Applets erlauben</translation>
    </message>
    <message>
        <source>Allow ActiveX</source>
        <translation>ActiveX erlauben</translation>
    </message>
    <message>
        <source>Default Save Path</source>
        <translation>Standardordner zum Speichern</translation>
    </message>
    <message>
        <source>Image Store Path</source>
        <translation>Ordner für Bilder</translation>
    </message>
    <message>
        <source>Auto Save As:</source>
        <translation>Automatisch speichern als:</translation>
    </message>
    <message>
        <source>Whole Web Page(.htm, .html)</source>
        <translation>Vollständige Webseite (.htm, .html)</translation>
    </message>
    <message>
        <source>Whole Web Page(.mht)</source>
        <translation>Vollständige Webseite (.mht)</translation>
    </message>
    <message>
        <source>Original Page HTML</source>
        <translation>Ursprüngliches HTML der Seite</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>Schnellspeichern</translation>
    </message>
    <message>
        <source>Web Page HTML</source>
        <translation>HTML der Webseite</translation>
    </message>
    <message>
        <source>Categorize pages by Site</source>
        <translation>Seiten nach Website ordnen</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Beim Start</translation>
    </message>
    <message>
        <source>Open Blank Window</source>
        <translation>Leeres Fenster öffnen</translation>
    </message>
    <message>
        <source>Open Homepage</source>
        <translation>Startseite öffnen</translation>
    </message>
    <message>
        <source>Resume Last visited pages</source>
        <translation>Zuletzt besuchte Seiten wieder öffnen</translation>
    </message>
    <message>
        <source>Open Startup Folder in Favorites</source>
        <translation>Startordner der Favoriten öffnen</translation>
    </message>
    <message>
        <source>Open Most Favorites in Startup Folder</source>
        <translation>Meistbesuchte Favoriten des Startordners öffnen</translation>
    </message>
    <message>
        <source>Open Startup Group</source>
        <translation>Startgruppe öffnen</translation>
    </message>
    <message>
        <source>Don&apos;t Open any Window</source>
        <translation>Kein Fenster öffnen</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Ctrl (end)</source>
        <translation>Strg (Ende)</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Shift (end)</source>
        <translation>Umschalt (Ende)</translation>
    </message>
    <message>
        <source>Ctrl+Shift</source>
        <translation>Strg+Umschalt</translation>
    </message>
    <message>
        <source>Ctrl+Shift (end)</source>
        <translation>Strg+Umschalt (Ende)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabs</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Sonstiges</translation>
    </message>
</context>
<context>
    <name>ToolBar</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ressourcen</translation>
    </message>
    <message>
        <source>B/Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>Codierung</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>VTile</source>
        <translation>Nebeneinander</translation>
    </message>
    <message>
        <source>HTile</source>
        <translation>Untereinander</translation>
    </message>
    <message>
        <source>WProxy</source>
        <translation>Webproxy</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Stop Open</source>
        <translation>Öffnen stoppen</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Rollen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>Alle abbrechen</translation>
    </message>
    <message>
        <source>Refresh All</source>
        <translation>Alle aktualisieren</translation>
    </message>
    <message>
        <source>BG Color</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Clean Histories</source>
        <translation>Spuren löschen</translation>
    </message>
    <message>
        <source>Set Proxy</source>
        <translation>Proxy einstellen</translation>
    </message>
</context>
<context>
    <name>address</name>
    <message>
        <source>Input Alias</source>
        <translation>Alias eingeben</translation>
    </message>
    <message>
        <source>Alias:</source>
        <translation>Alias:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Set URL Alias</source>
        <translation>URL-Aliasse festlegen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Set Shortcuts</source>
        <translation>Kurzwahlen festlegen</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Tasten:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Search Engine</source>
        <translation>Suchmaschine</translation>
    </message>
    <message>
        <source>Quick Search List</source>
        <translation>Schnellsuchliste</translation>
    </message>
    <message>
        <source>Search words with:</source>
        <translation>Wörter suchen mit:</translation>
    </message>
    <message>
        <source>Short Name:</source>
        <translation>Kurzname:</translation>
    </message>
    <message>
        <source>Search Engine:</source>
        <translation>Suchmaschine:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Please enter Internet address of file or folder, Paravel will open it for you.</source>
        <translation>Geben Sie die Internetadresse einer Datei oder eines Ordners ein. Paravel öffnet sie für Sie.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>HTML Files (*.htm *.html);;Text Files (*.txt);;GIF Files (*.gif);;JPEG Files (*.jpg *.jpeg);;AU Files (*.au);;AIFF Files (*.aif *.aiff);;XBM Files (*.xbm);;All Files (*)</source>
        <translation>HTML-Dateien (*.htm *.html);;Textdateien (*.txt);;GIF-Dateien (*.gif);;JPEG-Dateien (*.jpg *.jpeg);;AU-Dateien (*.au);;AIFF-Dateien (*.aif *.aiff);;XBM-Dateien (*.xbm);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Name can&apos;t contain SPACE.</source>
        <translation>Der Name darf kein Leerzeichen enthalten.</translation>
    </message>
    <message>
        <source>Search Engine must use %s to indicate the keyword.</source>
        <translation>Die Adresse der Suchmaschine muss %s für den Suchbegriff enthalten.</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>Do you want to resume the last visited pages?</source>
        <translation>Möchten Sie die zuletzt besuchten Seiten wieder öffnen?</translation>
    </message>
    <message>
        <source>App:Fail to create share memory!</source>
        <translation>App: Gemeinsamer Speicher konnte nicht angelegt werden!</translation>
    </message>
</context>
<context>
    <name>chrome</name>
    <message>
        <source>This computer's network address</source>
        <translation>Die Netzwerkadresse dieses Computers</translation>
    </message>
    <message>
        <source>Download speed: bytes received a second</source>
        <translation>Download-Geschwindigkeit: empfangene Bytes pro Sekunde</translation>
    </message>
    <message>
        <source>Free memory, in percent of the computer's memory</source>
        <translation>Freier Arbeitsspeicher in Prozent des gesamten Speichers</translation>
    </message>
    <message>
        <source>Open page windows</source>
        <translation>Offene Seitenfenster</translation>
    </message>
    <message>
        <source>Customize Toolbar</source>
        <translation>Symbolleiste anpassen</translation>
    </message>
    <message>
        <source>Available Toolbar Buttons</source>
        <translation>Verfügbare Schaltflächen</translation>
    </message>
    <message>
        <source>Current Toolbar Buttons</source>
        <translation>Aktuelle Schaltflächen</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Use Color Icons</source>
        <translation>Farbige Symbole verwenden</translation>
    </message>
    <message>
        <source>Text options:</source>
        <translation>Textoptionen:</translation>
    </message>
    <message>
        <source>Icon options:</source>
        <translation>Symboloptionen:</translation>
    </message>
    <message>
        <source>No text labels</source>
        <translation>Keine Beschriftung</translation>
    </message>
    <message>
        <source>Show text labels</source>
        <translation>Beschriftung anzeigen</translation>
    </message>
    <message>
        <source>Selective text on right</source>
        <translation>Beschriftung rechts (Auswahl)</translation>
    </message>
    <message>
        <source>Big Icons</source>
        <translation>Große Symbole</translation>
    </message>
    <message>
        <source>Small Icons</source>
        <translation>Kleine Symbole</translation>
    </message>
</context>
<context>
    <name>desktop</name>
    <message>
        <source>Making Paravel the default browser...</source>
        <translation>Paravel wird zum Standardbrowser gemacht...</translation>
    </message>
    <message>
        <source>Putting the previous default browser back...</source>
        <translation>Der vorherige Standardbrowser wird wiederhergestellt...</translation>
    </message>
    <message>
        <source>Paravel is now the default browser.</source>
        <translation>Paravel ist jetzt der Standardbrowser.</translation>
    </message>
    <message>
        <source>Paravel could not be made the default browser: the desktop's tools refused.</source>
        <translation>Paravel konnte nicht zum Standardbrowser gemacht werden: Die Werkzeuge der Arbeitsumgebung haben abgelehnt.</translation>
    </message>
    <message>
        <source>The previous default browser is back.</source>
        <translation>Der vorherige Standardbrowser ist wiederhergestellt.</translation>
    </message>
    <message>
        <source>No previous default browser was put back.</source>
        <translation>Es wurde kein vorheriger Standardbrowser wiederhergestellt.</translation>
    </message>
    <message>
        <source>Fail to run email client.</source>
        <translation>Das E-Mail-Programm konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Cannot load address book.</source>
        <translation>Das Adressbuch kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>This desktop has no synchronisation manager: there are no offline pages to bring up to date.</source>
        <translation>Dieser Desktop hat keine Synchronisationsverwaltung: Es gibt keine Offlineseiten, die zu aktualisieren wären.</translation>
    </message>
    <message>
        <source>(none registered)</source>
        <translation>(keines eingetragen)</translation>
    </message>
    <message>
        <source>Fail to run this external utility.</source>
        <translation>Dieses externe Programm konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>External Utilities Manager</source>
        <translation>Verwaltung externer Programme</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>Ä&amp;ndern</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Start with Paravel</source>
        <translation>Mit Paravel starten</translation>
    </message>
    <message>
        <source>Close with Paravel</source>
        <translation>Mit Paravel schließen</translation>
    </message>
    <message>
        <source>Choose a Program</source>
        <translation>Programm wählen</translation>
    </message>
    <message>
        <source>Programs (*);;All Files (*)</source>
        <translation>Programme (*);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Do you want to set Paravel as the default Web Browser?

Yes, to set Paravel as default Browser. 
No, to back to original setting.</source>
        <translation>Möchten Sie Paravel als Standard-Webbrowser festlegen?

Ja: Paravel wird der Standardbrowser. 
Nein: Die ursprüngliche Einstellung wird wiederhergestellt.</translation>
    </message>
    <message>
        <source>Are you sure you want to clean all temporary internet files?</source>
        <translation>Möchten Sie wirklich alle temporären Internetdateien löschen?</translation>
    </message>
</context>
<context>
    <name>downloads</name>
    <message>
        <source>Downloads are saved in %1</source>
        <translation>Downloads werden gespeichert in %1</translation>
    </message>
    <message>
        <source>Paravel asks where to save each download (it starts in %1)</source>
        <translation>Paravel fragt bei jedem Download, wo er gespeichert wird (beginnend in %1)</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>Downloads (click to show)</source>
        <translation>Downloads (zum Anzeigen klicken)</translation>
    </message>
    <message>
        <source>1 download</source>
        <translation>1 Download</translation>
    </message>
    <message>
        <source>%1 downloads</source>
        <translation>%1 Downloads</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Show in &amp;Folder</source>
        <translation>Im &amp;Ordner zeigen</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
</context>
<context>
    <name>explorer</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ressourcen</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Folder not found</source>
        <translation>Ordner nicht gefunden</translation>
    </message>
</context>
<context>
    <name>favorites</name>
    <message>
        <source>Add URL here...</source>
        <translation>Adresse hier hinzufügen...</translation>
    </message>
    <message>
        <source>Open All Favorites</source>
        <translation>Alle Favoriten öffnen</translation>
    </message>
    <message>
        <source>Open Most Favorites</source>
        <translation>Meistbesuchte Favoriten öffnen</translation>
    </message>
    <message>
        <source>(Empty)</source>
        <translation>(Leer)</translation>
    </message>
    <message>
        <source>Can&apos;t get path of favorite.</source>
        <translation>Der Pfad des Favoriten ist nicht zu ermitteln.</translation>
    </message>
    <message>
        <source>Add to Favorite</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Ordnername:</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>The favorite could not be written to %1.</source>
        <translation>Der Favorit konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>A favorite named &quot;%1&quot; exists. Replace it?</source>
        <translation>Ein Favorit namens „%1“ ist schon vorhanden. Ersetzen?</translation>
    </message>
    <message>
        <source>Import Favorites</source>
        <translation>Favoriten importieren</translation>
    </message>
    <message>
        <source>Export Favorites</source>
        <translation>Favoriten exportieren</translation>
    </message>
    <message>
        <source>Bookmark files (*.html *.htm);;All files (*)</source>
        <translation>Lesezeichendateien (*.html *.htm);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 favorites imported, %2 entries skipped.</source>
        <translation>%1 Favoriten importiert, %2 Einträge übersprungen.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The favorites were exported to %1.</source>
        <translation>Die Favoriten wurden nach %1 exportiert.</translation>
    </message>
    <message>
        <source>This page wants to add &quot;%1&quot; (%2) to your favorites. Add it?</source>
        <translation>Diese Seite möchte „%1“ (%2) zu Ihren Favoriten hinzufügen. Hinzufügen?</translation>
    </message>
    <message>
        <source>Organize Favorites</source>
        <translation>Favoriten verwalten</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>In Ordner verschieben...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is not empty. Delete it with everything in it?</source>
        <translation>Der Ordner „%1“ ist nicht leer. Mit seinem ganzen Inhalt löschen?</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <source>&amp;Add to Group</source>
        <translation>Zu Gruppe &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Move to folder:</source>
        <translation>In Ordner verschieben:</translation>
    </message>
    <message>
        <source>Open in New Window</source>
        <translation>In neuem Fenster öffnen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Ziel:</translation>
    </message>
    <message>
        <source>Can&apos;t set as most favorite, it isn&apos;t a URL.</source>
        <translation>Kann nicht als meistbesuchter Favorit festgelegt werden, weil es keine Adresse ist.</translation>
    </message>
    <message>
        <source>Unset Most Favorite</source>
        <translation>Nicht mehr meistbesuchter Favorit</translation>
    </message>
    <message>
        <source>Unset Startup Folder</source>
        <translation>Nicht mehr Startordner</translation>
    </message>
    <message>
        <source>Unset Most Favorite Folder</source>
        <translation>Nicht mehr Ordner der meistbesuchten Favoriten</translation>
    </message>
    <message>
        <source>Find in %1</source>
        <translation>In %1 suchen</translation>
    </message>
</context>
<context>
    <name>filter</name>
    <message>
        <source><byte value="xd"/>
Are you really want to add this URL to Popup Filter?</source>
        <translation><byte value="xd"/>
Möchten Sie diese Adresse wirklich zum Popup-Filter hinzufügen?</translation>
    </message>
</context>
<context>
    <name>frame</name>
    <message>
        <source>Page zoom. Click to reset it</source>
        <translation>Seitenzoom. Klicken setzt ihn zurück</translation>
    </message>
    <message>
        <source>Pop-up blocked: %1</source>
        <translation>Pop-up blockiert: %1</translation>
    </message>
    <message>
        <source>Pop-up blocked</source>
        <translation>Pop-up blockiert</translation>
    </message>
    <message>
        <source>The pop-up filter kept this window from opening:
%1
Click to open it this once.</source>
        <translation>Der Pop-up-Filter hat dieses Fenster nicht geöffnet:
%1
Klicken öffnet es dieses eine Mal.</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>System Buttons</source>
        <translation>Systemschaltflächen</translation>
    </message>
    <message>
        <source>Standard Buttons</source>
        <translation>Standardschaltflächen</translation>
    </message>
    <message>
        <source>External Tools</source>
        <translation>Externe Programme</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Favorites Bar</source>
        <translation>Favoritenleiste</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Pre Window</source>
        <translation>Vorheriges Fenster</translation>
    </message>
    <message>
        <source>Next Window</source>
        <translation>Nächstes Fenster</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>Alle schließen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Do you really want to close all windows?</source>
        <translation>Möchten Sie wirklich alle Fenster schließen?</translation>
    </message>
    <message>
        <source>Password is incorrect.</source>
        <translation>Das Kennwort ist falsch.</translation>
    </message>
    <message>
        <source>Can&apos;t minimizing or restoring window because some windows are in protected.</source>
        <translation>Das Fenster kann nicht minimiert oder wiederhergestellt werden, weil einige Fenster geschützt sind.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Are you really want to add this URL to Popup Filter?</source>
        <translation><byte value="xd"/>
Möchten Sie diese Adresse wirklich zum Popup-Filter hinzufügen?</translation>
    </message>
    <message>
        <source>Input Password</source>
        <translation>Kennwort eingeben</translation>
    </message>
    <message>
        <source>Input Sticky Name</source>
        <translation>Festen Namen eingeben</translation>
    </message>
    <message>
        <source>Adding a favorite from a page is not available yet.</source>
        <translation>Favoriten aus einer Seite heraus hinzuzufügen ist noch nicht möglich.</translation>
    </message>
    <message>
        <source>Settings are kept in %1</source>
        <translation>Die Einstellungen liegen in %1</translation>
    </message>
    <message>
        <source>Adding a proxy from a page is not available yet.</source>
        <translation>Proxys aus einer Seite heraus hinzuzufügen ist noch nicht möglich.</translation>
    </message>
    <message>
        <source>Secure connection (https)</source>
        <translation>Sichere Verbindung (https)</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Tab Bar</source>
        <translation>Tableiste</translation>
    </message>
    <message>
        <source>Explorer Bar</source>
        <translation>Explorerleiste</translation>
    </message>
</context>
<context>
    <name>groups</name>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>URL in Group</source>
        <translation>Adresse in der Gruppe</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Organize Groups</source>
        <translation>Gruppen verwalten</translation>
    </message>
    <message>
        <source>Existing Groups:</source>
        <translation>Vorhandene Gruppen:</translation>
    </message>
    <message>
        <source>Group Members:</source>
        <translation>Mitglieder der Gruppe:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>Del Group</source>
        <translation>Gruppe löschen</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Do you really want to Delete this Group?</source>
        <translation>Möchten Sie diese Gruppe wirklich löschen?</translation>
    </message>
    <message>
        <source>Save Windows As Group</source>
        <translation>Fenster als Gruppe speichern</translation>
    </message>
    <message>
        <source>Groups (*.cgp)</source>
        <translation>Gruppen (*.cgp)</translation>
    </message>
    <message>
        <source>The group %1 already exists.
Do you want to replace it?</source>
        <translation>Die Gruppe %1 gibt es schon.
Möchten Sie sie ersetzen?</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>The history file %1 is in use by another program; Paravel keeps no history in this run and leaves the file as it is.</source>
        <translation>Die Verlaufsdatei %1 wird von einem anderen Programm verwendet; Paravel führt in dieser Sitzung keinen Verlauf und lässt die Datei unverändert.</translation>
    </message>
    <message>
        <source>The history file %1 is damaged (%2). It was moved to %3, and Paravel starts a new history.</source>
        <translation>Die Verlaufsdatei %1 ist beschädigt (%2). Sie wurde nach %3 verschoben, und Paravel beginnt einen neuen Verlauf.</translation>
    </message>
    <message>
        <source>Paravel cannot write the history file %1 (%2) and keeps no history in this run.</source>
        <translation>Paravel kann die Verlaufsdatei %1 nicht schreiben (%2) und führt in dieser Sitzung keinen Verlauf.</translation>
    </message>
    <message>
        <source>Search history</source>
        <translation>Verlauf durchsuchen</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>Letzte Woche</translation>
    </message>
    <message>
        <source> Weeks ago</source>
        <translation> Wochen her</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Dieser Computer</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Add to Favorites...</source>
        <translation>Zu &amp;Favoriten hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Eigenschaften</translation>
    </message>
    <message>
        <source>URL: %1
Title: %2
Last visit: %3
Visit count: %4</source>
        <translation>Adresse: %1
Titel: %2
Letzter Besuch: %3
Anzahl der Besuche: %4</translation>
    </message>
    <message>
        <source>The history file %1 could not be read (%2). It was moved to %3, and Paravel starts a new history.</source>
        <translation>Die Verlaufsdatei %1 konnte nicht gelesen werden (%2). Sie wurde nach %3 verschoben, und Paravel beginnt einen neuen Verlauf.</translation>
    </message>
    <message>
        <source>The history file %1 was written by a newer Paravel (version %2). It was moved to %3, and Paravel starts a new history.</source>
        <translation>Die Verlaufsdatei %1 wurde von einem neueren Paravel geschrieben (Version %2). Sie wurde nach %3 verschoben, und Paravel beginnt einen neuen Verlauf.</translation>
    </message>
    <message>
        <source>The history file %1 could not be read (%2) and could not be moved aside; Paravel keeps no history in this run and leaves the file as it is.</source>
        <translation>Die Verlaufsdatei %1 konnte nicht gelesen werden (%2) und nicht beiseitegelegt werden; Paravel führt in diesem Lauf keinen Verlauf und lässt die Datei unverändert.</translation>
    </message>
</context>
<context>
    <name>page</name>
    <message>
        <source>%1 wants to download files without a click of yours (the first is "%2").

Allow this site's automatic downloads until Paravel closes?</source>
        <translation>%1 möchte ohne Ihren Klick Dateien herunterladen (die erste ist „%2“).

Automatische Downloads dieser Seite erlauben, bis Paravel geschlossen wird?</translation>
    </message>
    <message>
        <source>A download the page started by itself was refused: %1</source>
        <translation>Ein Download, den die Seite selbst begonnen hat, wurde abgelehnt: %1</translation>
    </message>
    <message>
        <source>The page in this protected window wants to close it. Close the window?</source>
        <translation>Die Seite in diesem geschützten Fenster möchte es schließen. Fenster schließen?</translation>
    </message>
    <message>
        <source>Write addresses as the browser requests them, with %-escapes: a space is %20, é is %C3%A9.</source>
        <translation>Schreiben Sie Adressen so, wie der Browser sie anfordert, mit %-Kodierung: ein Leerzeichen ist %20, é ist %C3%A9.</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>New Item</source>
        <translation>Neuer Eintrag</translation>
    </message>
    <message>
        <source>Filter Popup Windows in Following List(All Windows)</source>
        <translation>Popup-Fenster der folgenden Liste filtern (alle Fenster)</translation>
    </message>
    <message>
        <source>Filter Duplicated URL</source>
        <translation>Doppelte Adressen filtern</translation>
    </message>
    <message>
        <source>Auto Filter Popup Windows(All Windows)</source>
        <translation>Popup-Fenster automatisch filtern (alle Fenster)</translation>
    </message>
    <message>
        <source>Enable Content Filter(All Windows)</source>
        <translation>Inhaltsfilter aktivieren (alle Fenster)</translation>
    </message>
    <message>
        <source>Edit Filters(All Windows)</source>
        <translation>Filter bearbeiten (alle Fenster)</translation>
    </message>
    <message>
        <source>The URLs of popup windows to automatically close. (Can use *)
</source>
        <translation>Die Adressen der Popup-Fenster, die automatisch geschlossen werden. (* ist erlaubt)
</translation>
    </message>
    <message>
        <source>Popup List</source>
        <translation>Popup-Liste</translation>
    </message>
    <message>
        <source>The URLs of the advertisement, images to filter. (Can use *)
</source>
        <translation>Die Adressen von Werbung und Bildern, die gefiltert werden. (* ist erlaubt)
</translation>
    </message>
    <message>
        <source>Content Filter</source>
        <translation>Inhaltsfilter</translation>
    </message>
    <message>
        <source>Script Error!</source>
        <translation>Skriptfehler!</translation>
    </message>
    <message>
        <source>Saving to %1</source>
        <translation>Wird in %1 gespeichert</translation>
    </message>
    <message>
        <source>Title: %1
Address: %2
Connection: %3</source>
        <translation>Titel: %1
Adresse: %2
Verbindung: %3</translation>
    </message>
    <message>
        <source>encrypted (https)</source>
        <translation>verschlüsselt (https)</translation>
    </message>
    <message>
        <source>not encrypted</source>
        <translation>nicht verschlüsselt</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Web Page, complete (*.htm *.html)</source>
        <translation>Webseite, vollständig (*.htm *.html)</translation>
    </message>
    <message>
        <source>Web Page, HTML only (*.htm *.html)</source>
        <translation>Webseite, nur HTML (*.htm *.html)</translation>
    </message>
    <message>
        <source>Web Archive, single file (*.mht *.mhtml)</source>
        <translation>Webarchiv, eine Datei (*.mht *.mhtml)</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>%1 konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Opening page %1...</source>
        <translation>Seite %1 wird geöffnet...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Set Refresh Frequency</source>
        <translation>Aktualisierungsintervall festlegen</translation>
    </message>
    <message>
        <source>Refresh every (seconds):
Note: Don&apos;t set too short refresh interval.</source>
        <translation>Aktualisieren alle (Sekunden):
Hinweis: Wählen Sie das Intervall nicht zu kurz.</translation>
    </message>
    <message>
        <source>a page</source>
        <translation>eine Seite</translation>
    </message>
    <message>
        <source>Refused %n window(s) that %1 opened without a click</source>
        <translation>Abgewiesen: %n Fenster, von %1 ohne Klick geöffnet</translation>
    </message>
    <message>
        <source>Find in page</source>
        <translation>In der Seite suchen</translation>
    </message>
    <message>
        <source>Previous match (Shift+Enter)</source>
        <translation>Vorheriger Treffer (Umschalt+Eingabe)</translation>
    </message>
    <message>
        <source>Next match (Enter)</source>
        <translation>Nächster Treffer (Eingabe)</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Schließen (Esc)</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Save Download As</source>
        <translation>Download speichern unter</translation>
    </message>
    <message>
        <source>Download of %1 cancelled</source>
        <translation>Download von %1 abgebrochen</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 wird geladen</translation>
    </message>
    <message>
        <source>Downloading %1: %2 of %3</source>
        <translation>%1 wird geladen: %2 von %3</translation>
    </message>
    <message>
        <source>Downloading %1: %2</source>
        <translation>%1 wird geladen: %2</translation>
    </message>
    <message>
        <source>Handed to %1: %2</source>
        <translation>An %1 übergeben: %2</translation>
    </message>
    <message>
        <source>Download of %1 failed: %2</source>
        <translation>Download von %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>could not be renamed from %1</source>
        <translation>konnte nicht von %1 umbenannt werden</translation>
    </message>
    <message>
        <source>Download of %1 is complete but could not be renamed from %2</source>
        <translation>Download von %1 ist fertig, konnte aber nicht von %2 umbenannt werden</translation>
    </message>
    <message>
        <source>Downloaded %1</source>
        <translation>%1 geladen</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>it is not a file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 bei Byte %2</translation>
    </message>
    <message>
        <source>it holds no registry</source>
        <translation>sie enthält keine Registrierung</translation>
    </message>
    <message>
        <source>The registry file %1 could not be read (%2) and could not be moved aside; Paravel runs without it and leaves it as it is.</source>
        <translation>Die Registrierungsdatei %1 konnte nicht gelesen werden (%2) und nicht beiseitegelegt werden; Paravel läuft ohne sie und lässt sie unverändert.</translation>
    </message>
    <message>
        <source>The registry file %1 could not be read (%2). It was moved to %3, and Paravel starts with an empty registry.</source>
        <translation>Die Registrierungsdatei %1 konnte nicht gelesen werden (%2). Sie wurde nach %3 verschoben, und Paravel beginnt mit einer leeren Registrierung.</translation>
    </message>
</context>
<context>
    <name>proxy</name>
    <message>
        <source>You haven&apos;t set a proxy at all.</source>
        <translation>Sie haben noch keinen Proxy eingerichtet.</translation>
    </message>
    <message>
        <source>Fail to set proxy server. Please use Internet Option to try again.</source>
        <translation>Der Proxyserver konnte nicht gesetzt werden. Bitte versuchen Sie es in den Interneteinstellungen erneut.</translation>
    </message>
    <message>
        <source>The proxy is added successfully.</source>
        <translation>Der Proxy wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>Do you really want to delete this category?</source>
        <translation>Möchten Sie diese Kategorie wirklich löschen?</translation>
    </message>
    <message>
        <source>Can&apos;t move this proxy.</source>
        <translation>Dieser Proxy kann nicht verschoben werden.</translation>
    </message>
    <message>
        <source>Use &amp;Proxy Server</source>
        <translation>Proxyserver &amp;verwenden</translation>
    </message>
    <message>
        <source>%1 lines imported, %2 lines skipped.</source>
        <translation>%1 Zeilen importiert, %2 Zeilen übersprungen.</translation>
    </message>
    <message>
        <source>This page asks to add a proxy server to your list:
%1
%2
Add it?</source>
        <translation>Diese Seite möchte einen Proxyserver zu Ihrer Liste hinzufügen:
%1
%2
Hinzufügen?</translation>
    </message>
    <message>
        <source>This page asks to add a web proxy to your list:
%1
%2
Add it?</source>
        <translation>Diese Seite möchte einen Webproxy zu Ihrer Liste hinzufügen:
%1
%2
Hinzufügen?</translation>
    </message>
    <message>
        <source>This page asks to add a translator to your list:
%1
%2
Add it?</source>
        <translation>Diese Seite möchte einen Übersetzer zu Ihrer Liste hinzufügen:
%1
%2
Hinzufügen?</translation>
    </message>
    <message>
        <source>Result Files (*.txt);;All Files (*)</source>
        <translation>Ergebnisdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export Proxy List</source>
        <translation>Proxyliste exportieren</translation>
    </message>
    <message>
        <source>Import Proxy List</source>
        <translation>Proxyliste importieren</translation>
    </message>
    <message>
        <source>Kept with the category. The page engine does not follow this list: it always connects directly to this computer (localhost, 127.0.0.1) and to plain host names without a dot, and sends every other address through the proxy.</source>
        <translation>Wird mit der Kategorie gespeichert. Die Seitendarstellung folgt dieser Liste nicht: Sie verbindet sich immer direkt mit diesem Computer (localhost, 127.0.0.1) und mit einfachen Hostnamen ohne Punkt und schickt jede andere Adresse über den Proxy.</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Ungültig</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Langsamer</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Schneller</translation>
    </message>
    <message>
        <source>Clean the proxies in the category first</source>
        <translation>Leeren Sie zuerst die Proxys der Kategorie</translation>
    </message>
    <message>
        <source>Select Proxy Category</source>
        <translation>Proxykategorie wählen</translation>
    </message>
    <message>
        <source>Use Proxy Server</source>
        <translation>Proxyserver verwenden</translation>
    </message>
    <message>
        <source>Use Web Proxy/Translate</source>
        <translation>Webproxy/Übersetzer verwenden</translation>
    </message>
    <message>
        <source>Set Proxy Server</source>
        <translation>Proxyserver einstellen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Do not use proxy server for addresses beginning with: (separate with space)</source>
        <translation>Keinen Proxyserver für Adressen verwenden, die beginnen mit: (durch Leerzeichen getrennt)</translation>
    </message>
    <message>
        <source>Proxy Server</source>
        <translation>Proxyserver</translation>
    </message>
    <message>
        <source>Proxy Name</source>
        <translation>Name des Proxys</translation>
    </message>
    <message>
        <source>Proxy Speed</source>
        <translation>Geschwindigkeit des Proxys</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Paravel could not read the settings file %1 (%2). It goes on with the default settings and will not write over that file.</source>
        <translation>Paravel konnte die Einstellungsdatei %1 nicht lesen (%2). Es arbeitet mit den Standardeinstellungen weiter und überschreibt diese Datei nicht.</translation>
    </message>
    <message>
        <source>Paravel could not save the settings file %1 (%2). The file is as it was before; the changes since are not saved.</source>
        <translation>Paravel konnte die Einstellungsdatei %1 nicht speichern (%2). Die Datei ist unverändert; die Änderungen seitdem sind nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>tools</name>
    <message>
        <source>Saved to %1</source>
        <translation>Gespeichert in %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>%1 konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>Schnellspeichern</translation>
    </message>
    <message>
        <source>Links List</source>
        <translation>Linkliste</translation>
    </message>
    <message>
        <source>Simple Text Collector</source>
        <translation>Textsammler</translation>
    </message>
    <message>
        <source>Form data are saved.</source>
        <translation>Die Formulardaten wurden gespeichert.</translation>
    </message>
    <message>
        <source>This function need MAPI</source>
        <translation>Diese Funktion benötigt ein E-Mail-Programm</translation>
    </message>
    <message>
        <source>mail client not found
</source>
        <translation>E-Mail-Programm nicht gefunden
</translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <source>Password:</source>
        <translation>Kennwort:</translation>
    </message>
    <message>
        <source>Input Password</source>
        <translation>Kennwort eingeben</translation>
    </message>
    <message>
        <source>Remember the Password in this Session</source>
        <translation>Kennwort für diese Sitzung merken</translation>
    </message>
    <message>
        <source>Please Enter the Password:</source>
        <translation>Bitte geben Sie das Kennwort ein:</translation>
    </message>
    <message>
        <source>Prevent this page from creating more dialogs</source>
        <translation>Diese Seite keine weiteren Dialoge öffnen lassen</translation>
    </message>
</context>
</TS>
