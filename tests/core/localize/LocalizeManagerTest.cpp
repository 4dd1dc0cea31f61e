/*
 * Checks where LocalizeManager takes its texts from: local files, the remote storage and the
 * caches of earlier downloads. A preparation first gets the list of language codes with their
 * timestamps, then the string file whose key is built from code and timestamp. Both are cached in
 * the writable folder, and their fetch times go into the user defaults. The tests steer this
 * through the stored objects, the clock and the player's language, and tell a download from a
 * cache hit by the requests the server recorded.
 */
#include "tests/core/localize/LocalizeFixture.h"

using zf::core::Language;

namespace {

constexpr const char* LIST_KEY = "4/list.json";

class LocalizeManagerTest : public LocalizeFixture {
protected:
    platform::UserDefault* store() { return platform::UserDefault::getInstance(); }
};

TEST_F(LocalizeManagerTest, LocalFileLinesFollowTheLocalFormat)
{
    // The value loses its first and last character whatever they are: "x" becomes empty, and a
    // quoted c followed by a carriage return keeps its closing quote. Lines without exactly one
    // equals sign are dropped, blanks around a key stay part of it, and a backslash followed by n
    // stays as two characters. For a repeated key the last line wins.
    writeLocalFile("ja",
                   "HELLO=\"Hello\"\n"
                   "ONE=x\n"
                   "NONE=\n"
                   "TWO=\"a=b\"\n"
                   "NO_EQUALS\n"
                   "\n"
                   "ESCAPED=\"a\\nb\"\n"
                   "CARRIAGE=\"c\"\r\n"
                   " SPACED =\"s\"\n"
                   "HELLO=\"Hello again\"");
    TestLocalizeManager manager;
    manager.loadLocalLocalizedStrings();
    const std::map<std::string, std::string> expected = {
        {"HELLO", "Hello again"}, {"ONE", ""},         {"NONE", ""},
        {"ESCAPED", "a\\nb"},     {"CARRIAGE", "c\""}, {" SPACED ", "s"},
    };
    EXPECT_EQ(manager.getLocalizedStrings(), expected);
    EXPECT_EQ(manager.localize("HELLO"), "Hello again");
    // An unknown key is returned as its own text.
    EXPECT_EQ(manager.localize("MISSING_KEY"), "MISSING_KEY");
}

TEST_F(LocalizeManagerTest, MissingLocalFileFallsBackToTheDefaultLanguageAndMerges)
{
    writeLocalFile("en", "A=\"en a\"\nB=\"en b\"\n");
    writeLocalFile("ko", "A=\"ko a\"\n");
    TestLocalizeManager manager;
    // The player's language is Japanese here and has no local file, so the English one is read.
    manager.loadLocalLocalizedStrings();
    EXPECT_EQ(manager.localize("A"), "en a");
    manager.playerLanguage = Language::KOREAN;
    // Loading again adds to the table instead of replacing it: A is overwritten, and B stays from
    // the English file.
    manager.loadLocalLocalizedStrings();
    EXPECT_EQ(manager.localize("A"), "ko a");
    EXPECT_EQ(manager.localize("B"), "en b");
}

TEST_F(LocalizeManagerTest, FirstStartFetchesListThenFileAndCachesBoth)
{
    writeLocalFile("ja", "LOCAL_ONLY=\"local\"\n");
    storage.put(LIST_KEY, R"({"en":"1699990000","ja":"1699999999"})");
    // The first line is a header with code, timestamp and project. Only the outer quotes are
    // removed, so the inner ones around hi survive, and backslash n becomes a line feed, unlike in
    // the local format.
    storage.put("4/lang/ja/ja_1699999999", "ja,1699999999,plinkora\nTITLE=\"タイトル\"\nQUOTE=\"say \"hi\"\\n\"\n");
    TestLocalizeManager manager;
    manager.loadLocalLocalizedStrings();

    EXPECT_EQ(prepare(manager), true);
    EXPECT_EQ(storage.requests(), (std::vector<std::string> {LIST_KEY, "4/lang/ja/ja_1699999999"}));
    // LOCAL_ONLY is gone, so downloaded strings replace the local ones and are not merged with
    // them.
    const std::map<std::string, std::string> remote = {{"QUOTE", "say \"hi\"\n"}, {"TITLE", "タイトル"}};
    EXPECT_EQ(manager.getLocalizedStrings(), remote);
    EXPECT_EQ(readCacheFile("language_codes.txt"), "{\"en\":\"1699990000\",\"ja\":\"1699999999\"}\n");
    // The cache is JSON, with quotes and line feeds escaped again and the keys in sorted order.
    EXPECT_EQ(readCacheFile("ja.txt"), "{\"QUOTE\":\"say \\\"hi\\\"\\n\",\"TITLE\":\"タイトル\"}\n");
    EXPECT_EQ(store()->getIntegerForKey(zf::core::LocalizeManager::LANGUAGE_CODES_FETCH_TIME_KEY), START_TIME);
    EXPECT_EQ(store()->getIntegerForKey(zf::core::LocalizeManager::LOCALIZE_FILE_FETCH_TIME_KEY), START_TIME);

    // The next start reads both caches and asks for nothing while they are fresh.
    storage.clearRequests();
    // A new manager stands for a restart: it knows only the cache files and the stored fetch
    // times.
    TestLocalizeManager restarted;
    EXPECT_EQ(prepare(restarted), true);
    EXPECT_TRUE(storage.requests().empty());
    EXPECT_EQ(restarted.getLocalizedStrings(), remote);
}

TEST_F(LocalizeManagerTest, WithoutRemoteStorageOnlyTheLocalFileServes)
{
    writeLocalFile("ja", "TITLE=\"local\"\n");
    storage.put(LIST_KEY, R"({"ja":"1699999999"})");
    storage.put("4/lang/ja/ja_1699999999", "ja,1699999999,plinkora\nTITLE=\"remote\"\n");
    TestLocalizeManager fetched;
    ASSERT_EQ(prepare(fetched), true);
    ASSERT_EQ(fetched.localize("TITLE"), "remote");
    storage.clearRequests();

    // A build without an endpoint: caches left by another build and due refreshes alike are ignored.
    zf::core::ServiceLocalizeRequest::S3_HOST = "";
    // Makes the list overdue, so that the missing requests can only come from the empty host.
    store()->setIntegerForKey(zf::core::LocalizeManager::LANGUAGE_CODES_FETCH_TIME_KEY, 0);
    TestLocalizeManager local;
    local.loadLocalLocalizedStrings();
    EXPECT_EQ(prepare(local), true);
    EXPECT_EQ(local.localize("TITLE"), "local");
    // Nothing was loaded locally, and the remote caches are not used either, so no text is known
    // and the answer is false.
    TestLocalizeManager empty;
    EXPECT_EQ(prepare(empty), false);
    EXPECT_TRUE(storage.requests().empty());
}

TEST_F(LocalizeManagerTest, ListIsDueOnlyAfterMoreThanTenMinutesAndANewerFileIsFetched)
{
    storage.put(LIST_KEY, R"({"ja":"1699999999"})");
    storage.put("4/lang/ja/ja_1699999999", "ja,1699999999,p\nK=\"old\"\n");
    TestLocalizeManager manager;
    ASSERT_EQ(prepare(manager), true);
    storage.clearRequests();

    // An age of exactly 600 seconds still counts as fresh; the list becomes due at 601.
    platform::Clock::advance(600);
    EXPECT_FALSE(manager.needsUpdateLanguageCodes());
    EXPECT_EQ(prepare(manager), true);
    EXPECT_TRUE(storage.requests().empty());

    platform::Clock::advance(1);
    EXPECT_TRUE(manager.needsUpdateLanguageCodes());
    // The new timestamp is above the file's fetch time of 1700000000, so the cached file is out of
    // date.
    storage.put(LIST_KEY, R"({"ja":"1700000500"})");
    storage.put("4/lang/ja/ja_1700000500", "ja,1700000500,p\nK=\"new\"\n");
    EXPECT_EQ(prepare(manager), true);
    EXPECT_EQ(storage.requests(), (std::vector<std::string> {LIST_KEY, "4/lang/ja/ja_1700000500"}));
    EXPECT_EQ(manager.localize("K"), "new");
}

TEST_F(LocalizeManagerTest, FileTimestampsCompareAsText)
{
    storage.put(LIST_KEY, R"({"ja":"1000000000"})");
    TestLocalizeManager manager;
    prepare(manager); // the list arrives; the file is missing on the storage
    ASSERT_EQ(manager.getLanguageCodes().size(), 1u);
    std::filesystem::create_directories(cacheFile(""));
    // Without a cache file the answer would be true whatever the times are.
    std::ofstream(cacheFile("ja.txt")) << "{}";

    // The file is due when the last fetch time, as text, sorts before the listed "1000000000".
    // "999999999" sorts after it because 9 is above 1, though the number is smaller. "100000000"
    // is a shorter prefix, so it sorts before and is due.
    const std::pair<int, bool> cases[] = {{999999999, false}, {1000000000, false}, {999999998, false},
                                          {0, true},          {100000000, true},   {99999999, false}};
    for (const auto& [lastFetch, due] : cases) {
        store()->setIntegerForKey(zf::core::LocalizeManager::LOCALIZE_FILE_FETCH_TIME_KEY, lastFetch);
        EXPECT_EQ(manager.needsUpdateLocalizeFile("ja"), due) << lastFetch;
    }
    EXPECT_TRUE(manager.needsUpdateLocalizeFile("ko")); // not listed
    std::filesystem::remove(cacheFile("ja.txt"));
    EXPECT_TRUE(manager.needsUpdateLocalizeFile("ja")); // no cache file
}

TEST_F(LocalizeManagerTest, FailuresAnswerWhetherAnyTextIsKnown)
{
    TestLocalizeManager empty;
    EXPECT_EQ(prepare(empty), false);
    EXPECT_EQ(storage.requests(), std::vector<std::string> {LIST_KEY});
    // A failed list request stores no fetch time, so the next preparation asks again at once.
    EXPECT_EQ(store()->getIntegerForKey(zf::core::LocalizeManager::LANGUAGE_CODES_FETCH_TIME_KEY), 0);

    writeLocalFile("ja", "K=\"local\"\n");
    TestLocalizeManager withLocal;
    withLocal.loadLocalLocalizedStrings();
    // The list is still missing, but the local text is enough for a positive answer.
    EXPECT_EQ(prepare(withLocal), true);

    // A listed file that is missing, and one whose header cannot be read, fail too.
    storage.put(LIST_KEY, R"({"ja":"5"})");
    EXPECT_EQ(prepare(empty), false);
    // The header has one field where three are needed, so the file is rejected and no cache is
    // written.
    storage.put("4/lang/ja/ja_5", "ja\nK=\"v\"\n");
    EXPECT_EQ(prepare(empty), false);
    EXPECT_FALSE(std::filesystem::exists(cacheFile("ja.txt")));
}

TEST_F(LocalizeManagerTest, UnlistedLanguageUsesTheDefaultLanguagesFile)
{
    writeLocalFile("ko", "LOCAL=\"ko\"\n");
    // Korean is not listed, so the default language given to prepare decides, and the cache is
    // named after that language too.
    storage.put(LIST_KEY, R"({"en":"7"})");
    storage.put("4/lang/en/en_7", "en,7,p\nK=\"english\"\n");
    TestLocalizeManager manager;
    manager.playerLanguage = Language::KOREAN;
    manager.loadLocalLocalizedStrings();
    EXPECT_EQ(prepare(manager), true);
    EXPECT_EQ(storage.requests().back(), "4/lang/en/en_7");
    EXPECT_EQ(manager.localize("K"), "english");
    EXPECT_TRUE(std::filesystem::exists(cacheFile("en.txt")));
}

TEST_F(LocalizeManagerTest, UnsafeOrUselessListEntriesAskForNoFile)
{
    // A timestamp that is not all digits never reaches a URL; non-string members are skipped.
    const std::pair<const char*, std::map<std::string, std::string>> lists[] = {
        {R"({"ja":"1/../../x"})", {{"ja", "1/../../x"}}},
        {R"({"ja":"12?a=b"})", {{"ja", "12?a=b"}}},
        {R"({"ja":17,"en":["1"],"ko":"3"})", {{"ko", "3"}}},
        {R"([])", {}},
        {R"({})", {}},
    };
    for (const auto& [list, parsed] : lists) {
        SCOPED_TRACE(list);
        storage.clearRequests();
        storage.put(LIST_KEY, list);
        // The previous round stored its fetch time, so the clock must pass the ten minutes for the
        // list to be asked for again.
        platform::Clock::advance(601);
        TestLocalizeManager manager;
        EXPECT_EQ(prepare(manager), false);
        // Only the list was requested. In the third case neither Japanese nor English has a string
        // timestamp, so no file can be chosen although Korean is listed.
        EXPECT_EQ(storage.requests(), std::vector<std::string> {LIST_KEY});
        // Bad timestamps stay in the parsed table; they are refused only when a file would be
        // requested.
        EXPECT_EQ(manager.getLanguageCodes(), parsed);
    }
}

TEST_F(LocalizeManagerTest, EveryLanguageResolvesItsOwnFile)
{
    std::string list = "{";
    for (int number = 0; number < Language::COUNT; ++number) {
        const std::string& code = Language::stringFromType(static_cast<Language::Type>(number));
        // Puts the comma before each entry but the first, giving members such as "ja":"100".
        list += (number == 0 ? "\"" : ",\"") + code + "\":\"100\"";
        storage.put("4/lang/" + code + "/" + code + "_100", code + ",100,p\nGREETING=\"hello " + code + "\"\n");
    }
    storage.put(LIST_KEY, list + "}");
    for (int number = 0; number < Language::COUNT; ++number) {
        const auto type = static_cast<Language::Type>(number);
        // The clock stands still, so later managers can use the list cached by the first. Each
        // language still fetches its own file, because no cache of that name exists yet.
        TestLocalizeManager manager;
        manager.playerLanguage = type;
        EXPECT_EQ(prepare(manager), true);
        EXPECT_EQ(manager.localize("GREETING"), "hello " + Language::stringFromType(type));
    }
}

TEST_F(LocalizeManagerTest, CachesThatAreNotJsonObjectsEmptyTheTables)
{
    // An output stream does not create folders, so the cache folder must exist before the files
    // are written.
    std::filesystem::create_directories(cacheFile(""));
    std::ofstream(cacheFile("language_codes.txt")) << "not json";
    std::ofstream(cacheFile("en.txt")) << "[\"x\"]";
    writeLocalFile("en", "K=\"local\"\n");
    TestLocalizeManager manager;
    manager.playerLanguage = Language::ENGLISH;
    // Fills the table first, so that the empty result below shows that a bad cache clears it.
    manager.loadLocalLocalizedStrings();
    manager.loadLanguageCodes();
    EXPECT_TRUE(manager.getLanguageCodes().empty());
    manager.loadRemoteLocalizedStrings(Language::ENGLISH);
    EXPECT_TRUE(manager.getLocalizedStrings().empty());
}

} // namespace
