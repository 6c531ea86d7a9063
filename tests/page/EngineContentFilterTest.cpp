/*
 * Checks the placeholder image served for refused requests and the switch that puts the content
 * filter on a web engine profile. The image must be exactly 42 bytes and is read whole or not at
 * all. Switching on installs one scheme handler, which stays the same across an off-on cycle and
 * the profile's deletion.
 */
#include "page/BlockedContent.h"
#include "page/EngineContentFilter.h"

#include <QUrl>
#include <QWebEngineProfile>

#include <gtest/gtest.h>

using namespace page;

TEST(BlockedContent, TheImageAndItsReads)
{
    const QByteArray& gif = BlockedContent::image();
    ASSERT_EQ(gif.size(), 42);
    EXPECT_TRUE(gif.startsWith("GIF89a"));
    EXPECT_EQ(static_cast<unsigned char>(gif.back()), 0x3B);

    BlockedImageDevice small;
    char buffer[64];
    // A read offering fewer bytes than the whole image returns 0 rather than a partial copy, so a
    // caller must offer at least 42 bytes.
    EXPECT_EQ(small.read(buffer, 41), 0) << "a buffer under 42 bytes gets nothing";
    BlockedImageDevice device;
    EXPECT_EQ(device.read(buffer, 64), 42);
    EXPECT_EQ(QByteArray(buffer, 42), gif);
    EXPECT_EQ(device.read(buffer, 64), -1) << "then the data is complete";
}

TEST(EngineContentFilter, TheSwitchPutsTheFilterOnTheProfileOnce)
{
    filter::ContentFilter filter;
    EngineContentFilter none(filter, nullptr);
    none.switchOn();
    EXPECT_FALSE(none.registered()) << "no profile, nothing to put the filter on";

    auto* profile = new QWebEngineProfile;  // off the record
    EngineContentFilter engine(filter, profile);
    engine.switchOn();
    EXPECT_TRUE(engine.registered());
    const QWebEngineUrlSchemeHandler* handler = profile->urlSchemeHandler(BlockedContent::kScheme);
    ASSERT_NE(handler, nullptr) << "the refused requests' image is served";
    engine.switchOff();
    engine.switchOn();
    EXPECT_EQ(profile->urlSchemeHandler(BlockedContent::kScheme), handler) << "one handler, however often";
    delete profile;
    engine.switchOff();  // the profile went first: nothing to take the filter off
    EXPECT_FALSE(engine.registered());
}
