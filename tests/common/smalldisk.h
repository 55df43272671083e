#pragma once

#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

// A real file system of `blocks` blocks of 4 KiB (a tmpfs), mounted in a
// fresh folder for as long as the object lives. Mounting needs root; where
// it fails, mounted() is false and the test skips.
class SmallDisk {
public:
    static constexpr long blockSize = 4096;

    explicit SmallDisk(int blocks)
    {
        std::string pattern = testing::TempDir() + "diskXXXXXX";
        if (!::mkdtemp(pattern.data())) return;
        folder_ = pattern;
        const std::string options = "size=" + std::to_string(blocks * blockSize) + ",mode=0755";
        mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk()
    {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
        if (!folder_.empty()) ::rmdir(folder_.c_str());
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& folder() const { return folder_; }

    long freeBlocks() const
    {
        struct statvfs info {};
        return ::statvfs(folder_.c_str(), &info) == 0 ? long(info.f_bavail) : -1;
    }

    // Takes blocks with a filler file until exactly `blocks` are free.
    bool leaveFree(long blocks)
    {
        const long take = freeBlocks() - blocks;
        if (take < 0) return false;
        std::ofstream filler(folder_ + "/filler", std::ios::binary | std::ios::app);
        filler << std::string(std::size_t(take * blockSize), 'f');
        filler.close();
        return freeBlocks() == blocks;
    }

private:
    std::string folder_;
    bool mounted_ = false;
};
