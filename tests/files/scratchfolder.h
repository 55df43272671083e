/*
 * Gives each test a folder of its own, made by mkdtemp in the test framework's temporary directory
 * and removed afterwards with everything it holds; at() maps names into it, makeFile writes raw
 * bytes and contentOf reads them back.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

// A fresh folder of its own for each test, removed afterwards.
class ScratchFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = testing::TempDir() + "filesXXXXXX";
        // mkdtemp fills in the X's in place, so pattern then holds the new folder's name.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    std::string at(const std::string& name) const { return (root / name).string(); }

    void makeFile(const std::string& name, const std::string& content)
    {
        std::ofstream out(at(name), std::ios::binary);
        out << content;
    }

    std::string contentOf(const std::string& name) const
    {
        std::ifstream in(at(name), std::ios::binary);
        if (!in) return "<missing>";
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path root;
};
