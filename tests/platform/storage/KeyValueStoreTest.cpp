/*
 * Checks that saved values survive restarts, kills, failed writes, read-only folders and damaged
 * files. Tests use either the engine's own store, closed and reopened by restartEngine(), or local
 * KeyValueStore objects whose end of scope closes them. Two stores may not hold the same save at
 * once, so each writer has to be gone before the next one opens. Failures are expected to be
 * logged and counted through takeErrors(), while the values stay readable.
 */
#include "platform/storage/KeyValueStore.h"

#include "platform/storage/Files.h"
#include "support/Fixture.h"

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/wait.h>

namespace quillmora {
namespace {

using KeyValueStoreTest = EngineTest;

TEST_F(KeyValueStoreTest, KeepsAnyTextAndCommitsAtExit) {
    // The length is given because the text holds a zero byte, at which a plain C string would end:
    // 25 characters, the zero and three bytes of UTF-8 make 29.
    const std::string awkward("'; DROP TABLE entries; --\0名", 29);
    keyValueStore().setString(awkward, awkward);
    keyValueStore().flush();
    // Set after the flush, so it reaches the disk only if closing the store commits it.
    keyValueStore().setString("empty", "");
    restartEngine();
    EXPECT_EQ(keyValueStore().getString(awkward), awkward);
    EXPECT_EQ(keyValueStore().getString("empty"), "");
    EXPECT_EQ(keyValueStore().getString("absent"), std::nullopt);
}

TEST_F(KeyValueStoreTest, HoldsTheLastFlushWholeAfterAKill) {
    // Runs in the child process until it is killed. Both keys get the same round number, so
    // differing values would reveal a half-written flush, and the padding makes each write long.
    const auto flushForEver = [](int report) {
        KeyValueStore store;
        for (int round = 1;; ++round) {
            for (const char* key : {"first", "second"})
                store.setString(key, std::to_string(round) + std::string(20'000, ' '));
            store.flush();
            // The round is reported after its flush, so a number read by the parent stands for
            // data already committed.
            std::ignore = write(report, &round, sizeof round);
        }
    };
    // Seven kills, after at least 1, 34, 67 and so on up to 199 flushes.
    for (int flushes = 1; flushes < 200; flushes += 33) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0)
            flushForEver(ends[1]);
        // With its own copy of the writing end closed, the parent reads an end of file if the
        // child dies early, and does not wait for ever.
        close(ends[1]);
        for (int round = 0; round < flushes;)
            ASSERT_GT(read(ends[0], &round, sizeof round), 0);
        kill(writer, SIGKILL);
        // Waits until the child has really ended, because the store opened below needs the save
        // for itself.
        waitpid(writer, nullptr, 0);
        close(ends[0]);

        const KeyValueStore store;
        // The writer may have got further than the last report read, hence at least. stoi() stops
        // at the padding.
        EXPECT_GE(std::stoi(store.getString("first").value()), flushes);
        EXPECT_TRUE(store.getString("first") == store.getString("second"));
    }
}

TEST_F(KeyValueStoreTest, AFailedWriteIsLoggedAndTriedAgain) {
    keyValueStore().setString("early", "1");
    keyValueStore().flush();
    keyValueStore().setString("late", "2");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // A file size limit of zero makes writes fail as on a full disk. The hard limit stays as it
    // was, so the soft one can be raised again.
    const rlimit fullDisk{0, usual.rlim_max};
    // Exceeding the limit raises SIGXFSZ, which would end the process by default; when ignored,
    // the write returns an error.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    keyValueStore().flush();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);
    EXPECT_EQ(takeErrors().size(), 1U);

    restartEngine();
    EXPECT_EQ(keyValueStore().getString("early"), "1");
    EXPECT_EQ(keyValueStore().getString("late"), "2");
}

TEST_F(KeyValueStoreTest, AReadOnlyFolderIsReadAndWrittenOnceItCanBe) {
    namespace fs = std::filesystem;
    const std::string afterKill = writablePath() + "after kill?/";
    const std::string afterExit = writablePath() + "after exit/";
    device().writablePath = afterExit;
    {
        KeyValueStore store;
        store.setString("old", "1");
        store.flush();
        // Copied while the store is open, this folder looks as a killed program leaves it. The
        // other one is closed properly at the end of the block.
        fs::copy(afterExit, afterKill);
    }
    const auto allow = [](const std::string& folder, int rights) {
        for (const auto& file : fs::directory_iterator(folder))
            fs::permissions(file, fs::perms(rights));
        fs::permissions(folder, fs::perms(rights));
    };
    // The user switched to below must be able to enter the parent folder.
    fs::permissions(writablePath(), fs::perms::all);

    for (const std::string& folder : {afterKill, afterExit}) {
        device().writablePath = folder;
        allow(folder, 0555);
        {
            // Root may write anywhere; for anyone else this does nothing.
            constexpr uid_t nobody = 65534;
            std::ignore = seteuid(nobody);
            KeyValueStore store;
            EXPECT_EQ(store.getString("old"), "1");
            store.setString("new", "2");
            store.flush();
            // The real user id has not changed, so it can be taken back. This must come before
            // allow(), as another user may not change these files' rights.
            ASSERT_EQ(seteuid(getuid()), 0);
            EXPECT_EQ(takeErrors().size(), 1U);
            // The folder becomes writable while the store is still open, so closing it can write
            // the value that flush() could not.
            allow(folder, 0755);
        }
        const KeyValueStore store;
        EXPECT_EQ(store.getString("old"), "1");
        EXPECT_EQ(store.getString("new"), "2");
    }
}

TEST_F(KeyValueStoreTest, AFolderThatCannotBeMadeIsLoggedAndTheValuesAreKept) {
    // A plain file stands where a folder is needed, so the path below it cannot be made.
    writeFile(writablePath() + "file", "");
    device().writablePath += "file/folder/";
    {
        KeyValueStore store;
        store.setString("key", "1");
        EXPECT_EQ(store.getString("key"), "1");
    }
    EXPECT_EQ(takeErrors().size(), 2U);
}

TEST_F(KeyValueStoreTest, ADamagedFileIsMovedAsideAndNeverOverwritten) {
    const std::string path = writablePath() + "save.db";
    // The value is long enough for the file to exceed 9000 bytes, so the cut below really removes
    // part of it.
    keyValueStore().setString("key", std::string(20'000, 'x'));
    restartEngine();
    const std::string cutShort = readFile(path).substr(0, 9000);
    const std::string noise(5000, '?');

    for (const std::string& damaged : {cutShort, noise}) {
        // Written between a restart and the next use of the store, so getString() is the call that
        // meets the damage.
        writeFile(path, damaged);
        EXPECT_EQ(keyValueStore().getString("key"), std::nullopt);
        EXPECT_EQ(takeErrors().size(), 1U);
        keyValueStore().setString("key", "new");
        restartEngine();
    }
    EXPECT_EQ(keyValueStore().getString("key"), "new");
    EXPECT_TRUE(readFile(path + ".damaged-1") == cutShort);
    EXPECT_TRUE(readFile(path + ".damaged-2") == noise);
}

TEST_F(KeyValueStoreTest, ASecondCopyIsTurnedAway) {
    // Opens the engine's store first, so the save is taken when the second one tries.
    keyValueStore();
    EXPECT_THROW(KeyValueStore{}, SaveInUse);
}

} // namespace
} // namespace quillmora
