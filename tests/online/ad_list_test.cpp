/*
 * Tests parseAdList and adFileLines. The list text is made of "adN.field=value" lines. Each ad
 * needs all four fields (image, text, url, staytime), and an incomplete group is dropped. An image
 * given as an HTTP address is stored lowercased under the local name "~adN.jpg". Any other image
 * keeps only its last path part, trimmed. A staytime that is not a number becomes 2. adFileLines
 * writes the local names back out, so parsing its output gives the same files.
 */
#include "online/ad_list.h"

#include <gtest/gtest.h>

namespace cf::online {
namespace {

const std::filesystem::path kFolder = "/p/soft/ad";

TEST(AdList, FourLinesPerAdvertisementTheRestIgnored) {
    // ad3 has only its image line, so only two ads come out.
    const AdList ads = parseAdList(
        "ad1.image=HTTP://Host/A.JPG\r\nad1.text=甲\r\nad1.url=http://a/\r\nad1.staytime=5\r\n"
        "ad2.image=b.jpg\r\nad2.text=乙\r\nad2.url=http://b/\r\nad2.staytime=x\r\n"
        "ad3.image=c.jpg\r\n",
        kFolder);
    ASSERT_EQ(ads.size(), 2u);
    // The URL is lowercased and its local file takes the ad's number. ad2's staytime "x" falls
    // back to 2.
    EXPECT_EQ(ads[0], (AdRecord{"http://host/a.jpg", kFolder / "~ad1.jpg", "甲", "http://a/", 5}));
    EXPECT_EQ(ads[1], (AdRecord{"b.jpg", kFolder / "b.jpg", "乙", "http://b/", 2}));
}

TEST(AdList, AnEmptyImageIsLeftOutAndKeepsItsNumber) {
    const AdList ads = parseAdList(
        "ad1.image= \nad1.text=a\nad1.url=u\nad1.staytime=1\n"
        "ad2.image=http://h/x.gif\nad2.text=b\nad2.url=v\nad2.staytime=3\n",
        kFolder);
    ASSERT_EQ(ads.size(), 1u);
    // ad1 is skipped for its blank image, but ad2 still keeps its own number in "~ad2.jpg".
    EXPECT_EQ(ads[0].localFile, kFolder / "~ad2.jpg");
    EXPECT_TRUE(parseAdList("<html>\n<body>\nbusy\n</body>\n</html>\n", kFolder).empty());
    // An image that names no file in the folder is no picture either.
    for (const char* image : {"pics/", "..", "a/.", "../..", "pics/ ./"}) {
        SCOPED_TRACE(image);
        const std::string one = std::string("ad1.image=") + image + "\nad1.text=t\nad1.url=u\nad1.staytime=1\n";
        EXPECT_TRUE(parseAdList(one, kFolder).empty());
    }
}

TEST(AdList, TheFileKeepsLocalNamesAndReadsBackTheSame) {
    const AdList ads = parseAdList(
        "ad1.image=http://h/a.jpg\nad1.text=甲\nad1.url=http://a/\nad1.staytime=x\n"
        "ad2.image=pics/ b.jpg\nad2.text=\nad2.url=\nad2.staytime=4\n",
        kFolder);
    ASSERT_EQ(ads.size(), 2u);
    // The folder "pics/" is dropped and the space before "b.jpg" is trimmed.
    EXPECT_EQ(ads[1].localFile, kFolder / "b.jpg");
    const std::vector<std::string> lines = adFileLines(ads);
    // The image line holds the local name, not the URL, and the staytime is written already
    // normalised to 2.
    EXPECT_EQ(lines, (std::vector<std::string>{"ad1.image=~ad1.jpg", "ad1.text=甲", "ad1.url=http://a/",
                                               "ad1.staytime=2", "ad2.image=b.jpg", "ad2.text=", "ad2.url=",
                                               "ad2.staytime=4"}));
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    const AdList again = parseAdList(text, kFolder);
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[0].localFile, ads[0].localFile);
    EXPECT_EQ(again[1].localFile, ads[1].localFile);
    EXPECT_EQ(again[1].stayTime, 4);
}

}  // namespace
}  // namespace cf::online
