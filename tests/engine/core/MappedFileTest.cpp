/*
 * Checks that MappedFile::Open gives the exact bytes of a file, and null where there is nothing to
 * map. Each test works in its own temporary folder, removed afterwards.
 */
#include "engine/core/MappedFile.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

using engine::MappedFile;
namespace fs = std::filesystem;

namespace {
class MappedFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        _folder = fs::temp_directory_path() / ("torsigrid-mapped-" + std::to_string(getpid()));
        fs::remove_all(_folder);
        fs::create_directories(_folder);
    }
    void TearDown() override { fs::remove_all(_folder); }

    std::string Put(const std::string& name, const std::string& bytes) {
        // The temporary stream closes at the end of this statement, so the bytes are written out
        // before the path is returned.
        std::ofstream(_folder / name, std::ios::binary) << bytes;
        return (_folder / name).string();
    }

    fs::path _folder;
};
} // namespace

TEST_F(MappedFileTest, HoldsTheFilesBytesAfterItIsRemoved) {
    // The explicit length keeps the text after the embedded zero byte, where a plain C string
    // would end.
    const std::string bytes("font\0bytes\xff", 11);
    const std::string path = Put("face.ttf", bytes);
    const auto mapped = MappedFile::Open(path);
    ASSERT_NE(mapped, nullptr);
    fs::remove(path);
    EXPECT_EQ(std::string(static_cast<const char*>(mapped->Data()), mapped->Size()), bytes);
}

TEST_F(MappedFileTest, WhatCannotBeMappedGivesNull) {
    const std::string empty = Put("empty.ttf", "");
    for (const std::string& path : {empty, (_folder / "missing.ttf").string(), _folder.string()}) {
        EXPECT_EQ(MappedFile::Open(path), nullptr) << path;
    }
}
