/*
 * Checks rules that limit what a page's script may do. A dialog gate allows one dialog at a time
 * and offers a stop choice from the second on. A window cap limits script-opened windows by rate
 * and by count. An external object passes a call on only when the caller's origin equals the
 * origin of the page shown. The external object takes the shown page and the forwarding step as
 * functions.
 */
#include "page/ExternalObject.h"
#include "page/PageDialogGate.h"
#include "page/ScriptWindowCap.h"

#include <QUrl>

#include <gtest/gtest.h>

using namespace page;

TEST(PageDialogGate, OneAtATimeAndStoppedFromTheSecondOn)
{
    using V = PageDialogGate::Verdict;
    PageDialogGate gate;
    EXPECT_EQ(gate.request(), V::Show);
    EXPECT_EQ(gate.request(), V::Refuse) << "one is open";
    gate.finished(false);
    // Once the first dialog has closed, later dialogs carry the stop choice; finished(true) means
    // the user took it, and after that every request is refused.
    EXPECT_EQ(gate.request(), V::ShowWithStop);
    gate.finished(false);
    EXPECT_EQ(gate.request(), V::ShowWithStop) << "not stopped: still shown";
    gate.finished(true);
    EXPECT_EQ(gate.request(), V::Refuse);
    EXPECT_TRUE(gate.stopped());
    EXPECT_FALSE(gate.isOpen());
}

TEST(ScriptWindowCap, AFewASecondAndNeverMoreThanMaxWins)
{
    struct Case {
        const char* name;
        double now;
        int open;
        int maxWins;
        bool allowed;
    };
    // One cap runs through all the cases, so its memory of recent openings carries over. The
    // fourth call, at 10.3, falls within a second of 10.0 and is refused, while 11.0 is a second
    // after the first and passes.
    ScriptWindowCap cap;
    const Case cases[] = {
        {"first", 10.0, 1, 100, true},
        {"second", 10.1, 2, 100, true},
        {"third", 10.2, 3, 100, true},
        {"fourth in the same second", 10.3, 4, 100, false},
        {"a second after the first", 11.0, 4, 100, true},
        {"at MaxWins", 20.0, 100, 100, false},
        {"MaxWins 0 means the ceiling", 30.0, ScriptWindowCap::kCeiling, 0, false},
        {"under the ceiling", 31.0, ScriptWindowCap::kCeiling - 1, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cap.allow(c.now, c.open, c.maxWins), c.allowed) << c.name;
    // The three refusals are the fourth window in the same second, the one at MaxWins and the one
    // at the ceiling.
    EXPECT_EQ(cap.refused(), 3);
}

TEST(ExternalObject, CallsCountOnlyFromTheOriginThePageShows)
{
    EXPECT_TRUE(ExternalObject::acceptsOrigin("http://a.example", "http://a.example"));
    EXPECT_TRUE(ExternalObject::acceptsOrigin("https://a.example:8443", "https://a.example:8443"));
    EXPECT_FALSE(ExternalObject::acceptsOrigin("http://a.example", "http://b.example")) << "a page left behind";
    EXPECT_FALSE(ExternalObject::acceptsOrigin("null", "null")) << "no origin";
    EXPECT_FALSE(ExternalObject::acceptsOrigin("file://", "file://"));
    EXPECT_FALSE(ExternalObject::acceptsOrigin("", ""));
    // originOf keeps the scheme, host and port, and drops the path, query, fragment and user info.
    EXPECT_EQ(ExternalObject::originOf(QUrl("http://127.0.0.1:8080/a/b.html?q#f")), "http://127.0.0.1:8080");
    EXPECT_EQ(ExternalObject::originOf(QUrl("https://user:pw@a.example/x")), "https://a.example");

    QStringList calls;
    QString shown = "http://a.example";
    ExternalObject object([&] { return shown; },
                          [&](const QString& m, const QStringList& args, const QString& o) { calls << m + " " + args.join(',') + " " + o; });
    object.addFavorite("http://a.example", {"http://a.example/", "A"});
    object.addProxy("http://evil.example", {"P", "1.2.3.4:80"});
    // Of the three calls, only the first reaches the callback: the proxy call's origin differs
    // from the page shown, and about:blank is not an origin acceptsOrigin takes.
    shown = "about:blank";
    object.addFavorite("about:blank", {"x"});
    EXPECT_EQ(calls, QStringList{"addFavorite http://a.example/,A http://a.example"});
}
