/*
 * Checks how a file use is merged into an XBEL list of recent files, first on strings through
 * MergeRecentlyUsed and then on disk through AddRecentlyUsed. Each merge test passes a list and a
 * RecentUse in, parses the merged text again with pugixml and looks up bookmarks by their escaped
 * URI, so layout and attribute order don't matter. The disk tests work in a TempFolder and check
 * the reported outcome together with the resulting file. The last test pins the URI escaping on
 * which those lookups depend.
 */
#include "files/recently_used.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "file_test_support.h"

using files::RecentUse;

namespace {

// Times are microseconds since 1970 in UTC. The default therefore appears in a list as
// 2023-11-14T22:13:20.123456Z, and its nonzero fraction shows that microseconds survive the
// formatting.
RecentUse Use(const std::string& path, int64_t micros = 1700000000123456) {
  return {path, "application/x-quorvel-plan", "quorvel", "'quorvel %f'", micros};
}

// A list as another program left it: its own bookmark, a private metadata block and a comment.
const char* kOtherProgramsList = R"(<?xml version="1.0" encoding="UTF-8"?>
<xbel version="1.0"
      xmlns:bookmark="http://www.freedesktop.org/standards/desktop-bookmarks"
      xmlns:mime="http://www.freedesktop.org/standards/shared-mime-info"
>
  <!-- kept -->
  <bookmark href="file:///home/pat/notes%20today.txt" added="2023-01-01T10:00:00.000000Z" modified="2023-01-01T10:00:00.000000Z" visited="2023-01-01T10:00:00.000000Z">
    <info>
      <metadata owner="http://freedesktop.org">
        <mime:mime-type type="text/plain"/>
        <bookmark:applications>
          <bookmark:application name="Text Editor" exec="&apos;gnome-text-editor %u&apos;" modified="2023-01-01T10:00:00.000000Z" count="3"/>
        </bookmark:applications>
      </metadata>
      <metadata owner="http://example.org/private"><secret value="42"/></metadata>
    </info>
  </bookmark>
</xbel>
)";

// EXPECT rather than ASSERT, because ASSERT can only be used in functions returning void. After a
// failed parse the caller still gets a document, and its lookups then fail on their own.
pugi::xml_document Parse(const std::string& text) {
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_string(text.c_str()));
  return doc;
}

// The returned node is a handle into doc, so doc has to outlive it. An unknown href gives a null
// node, which tests as false.
pugi::xml_node Bookmark(const pugi::xml_document& doc, const std::string& href) {
  return doc.document_element().find_child_by_attribute("bookmark", "href", href.c_str());
}

// pugixml lets calls continue on a null node, so a missing level yields an empty attribute and a
// count of 0. The comparison fails without a crash.
pugi::xml_node Application(pugi::xml_node bookmark, const char* name) {
  return bookmark.child("info")
      .find_child_by_attribute("metadata", "owner", "http://freedesktop.org")
      .child("bookmark:applications")
      .find_child_by_attribute("bookmark:application", "name", name);
}

TEST(RecentlyUsed, NewListHoldsOneBookmarkWithTypeAndProgram) {
  std::string merged;
  ASSERT_TRUE(files::MergeRecentlyUsed("", Use("/home/pat/My Plans/house.QVL"), merged));
  const pugi::xml_document doc = Parse(merged);
  EXPECT_STREQ(doc.document_element().name(), "xbel");
  const pugi::xml_node b = Bookmark(doc, "file:///home/pat/My%20Plans/house.QVL");
  ASSERT_TRUE(b);
  EXPECT_STREQ(b.attribute("added").value(), "2023-11-14T22:13:20.123456Z");
  EXPECT_STREQ(b.child("info").child("metadata").child("mime:mime-type").attribute("type").value(),
               "application/x-quorvel-plan");
  const pugi::xml_node app = Application(b, "quorvel");
  EXPECT_STREQ(app.attribute("exec").value(), "'quorvel %f'");
  EXPECT_EQ(app.attribute("count").as_int(), 1);
}

TEST(RecentlyUsed, OtherProgramsBookmarksAndMetadataAreKept) {
  std::string merged;
  ASSERT_TRUE(files::MergeRecentlyUsed(kOtherProgramsList, Use("/home/pat/house.QVL"), merged));
  const pugi::xml_document doc = Parse(merged);
  const pugi::xml_node other = Bookmark(doc, "file:///home/pat/notes%20today.txt");
  ASSERT_TRUE(other);
  EXPECT_STREQ(other.attribute("visited").value(), "2023-01-01T10:00:00.000000Z");
  EXPECT_EQ(Application(other, "Text Editor").attribute("count").as_int(), 3);
  // Private metadata has an owner the merge doesn't know, so its content has to come through
  // untouched even though the list is parsed and written anew.
  EXPECT_STREQ(other.child("info")
                   .find_child_by_attribute("metadata", "owner", "http://example.org/private")
                   .child("secret")
                   .attribute("value")
                   .value(),
               "42");
  EXPECT_TRUE(Bookmark(doc, "file:///home/pat/house.QVL"));
  EXPECT_NE(merged.find("<!-- kept -->"), std::string::npos);
}

TEST(RecentlyUsed, SameFileAgainRefreshesItsBookmarkAndCountsTheUse) {
  std::string once, twice;
  // The path has a plain blank while the stored href has %20. They must be recognised as the same
  // file, or a second bookmark would appear and the count of 1 below would fail.
  ASSERT_TRUE(files::MergeRecentlyUsed(kOtherProgramsList, Use("/home/pat/notes today.txt", 1700000000000000), once));
  ASSERT_TRUE(files::MergeRecentlyUsed(once, Use("/home/pat/notes today.txt", 1800000000000000), twice));
  const pugi::xml_document doc = Parse(twice);
  EXPECT_EQ(std::distance(doc.document_element().children("bookmark").begin(),
                          doc.document_element().children("bookmark").end()),
            1);
  const pugi::xml_node b = Bookmark(doc, "file:///home/pat/notes%20today.txt");
  // The first added time stays while visited moves to the later use. The quorvel entry is created
  // with count 1 by the first merge and reaches 2 with the second; the other program's count of 3
  // is not touched.
  EXPECT_STREQ(b.attribute("added").value(), "2023-01-01T10:00:00.000000Z");
  EXPECT_STREQ(b.attribute("visited").value(), "2027-01-15T08:00:00.000000Z");
  EXPECT_EQ(Application(b, "quorvel").attribute("count").as_int(), 2);
  EXPECT_EQ(Application(b, "Text Editor").attribute("count").as_int(), 3);
}

TEST(RecentlyUsed, DamagedListIsLeftAlone) {
  TempFolder folder;
  const std::string path = folder.File("recently-used.xbel");
  // Cutting at 300 bytes ends inside the bookmark's opening tag, so the XML can't be parsed. The
  // second text is well formed but has the wrong root element.
  for (const std::string& damaged : {std::string(kOtherProgramsList).substr(0, 300), std::string("<html></html>")}) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before AddRecentlyUsed reads it.
    std::ofstream(path, std::ios::binary) << damaged;
    EXPECT_EQ(files::AddRecentlyUsed(path, Use("/home/pat/house.QVL")), files::RecentlyUsedOutcome::Damaged);
    EXPECT_EQ(ReadBytes(path), damaged);
  }
}

TEST(RecentlyUsed, MissingListAndFolderAreCreated) {
  TempFolder folder;
  const std::string path = folder.File("share/recently-used.xbel");
  ASSERT_EQ(files::AddRecentlyUsed(path, Use("/tmp/a b/ünï.QVL")), files::RecentlyUsedOutcome::Written);
  const pugi::xml_document doc = Parse(ReadBytes(path));
  // Escaping works on UTF-8 bytes, not characters: ü is the two bytes C3 BC and becomes %C3%BC.
  EXPECT_TRUE(Bookmark(doc, "file:///tmp/a%20b/%C3%BCn%C3%AF.QVL"));
}

TEST(RecentlyUsed, UrisEscapeWhatGLibEscapes) {
  // Slashes stay as separators, while a literal percent sign becomes %25 so that decoding can't
  // mistake it for an escape. Decoding also has to accept lower-case hex digits.
  EXPECT_EQ(files::FileUri("/a b/c#d%e?.QVL"), "file:///a%20b/c%23d%25e%3F.QVL");
  EXPECT_EQ(files::DecodeUri("file:///a%20b/%c3%bc"), "file:///a b/\xc3\xbc");
}

}  // namespace
