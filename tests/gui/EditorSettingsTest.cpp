// The editor's one settings file: where it is, and that what one run remembers the next one reads.

#include "app/shell/EditorSettings.h"

#include <QByteArray>
#include <QDir>
#include <QSize>

#include <gtest/gtest.h>

namespace quorbix {
namespace {

TEST(EditorSettings, LiveInTheFileTheReadmeNames) {
    // The tests' QSettings folder stands in for ~/.config.
    const QString file = EditorSettings().fileName();
    EXPECT_TRUE(file.endsWith(QStringLiteral("/Quorbix Puzzle Editor/Quorbix Puzzle Editor.conf")))
        << file.toStdString();
    EXPECT_FALSE(file.startsWith(QDir::homePath())) << file.toStdString();
}

TEST(EditorSettings, WhatOneRunRemembersTheNextReads) {
    {
        EditorSettings first;
        first.setFileDialogFolder(QStringLiteral("/srv/packs"));
        first.setFileDialogSize(QSize(900, 600));
        first.setPuzzleListGeometry(QByteArray("place"));
        first.setSpellingLanguage("de_DE");
    }
    const EditorSettings next;
    EXPECT_EQ(next.fileDialogFolder(), QStringLiteral("/srv/packs"));
    EXPECT_EQ(next.fileDialogSize(), QSize(900, 600));
    EXPECT_EQ(next.puzzleListGeometry(), QByteArray("place"));
    EXPECT_EQ(next.spellingLanguage(), "de_DE");
}

} // namespace
} // namespace quorbix
