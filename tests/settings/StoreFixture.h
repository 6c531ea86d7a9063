#pragma once

#include "TestFiles.h"
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <memory>

// A program folder and a registry of their own for each test.
class StoreTest : public testing::Test {
protected:
    QTemporaryDir dir;
    platform::Registry registry{dir.filePath("registry.json")};

    QString programDir() const { return folderOf(dir); }
    QString iniPath() const { return dir.filePath("Paravel.ini"); }

    // A store that has read the folder as the program does at start.
    std::unique_ptr<settings::SettingsStore> started()
    {
        auto store = std::make_unique<settings::SettingsStore>(programDir(), registry);
        store->initialise();
        store->loadAll();
        store->loadSecond();
        return store;
    }
};
