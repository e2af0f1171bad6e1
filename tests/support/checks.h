// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTest>

// QVERIFY and QCOMPARE for test helpers, which return bool: a failed check is reported where it
// happened and makes the helper return false, so that the caller's QVERIFY(helper(…)) stops the
// test there instead of carrying on from a state the helper never reached.
#define CHECK_VERIFY(statement)                                                                    \
    do {                                                                                           \
        if (!QTest::qVerify(static_cast<bool>(statement), #statement, "", __FILE__, __LINE__))     \
            return false;                                                                          \
    } while (false)

#define CHECK_COMPARE(actual, expected)                                                            \
    do {                                                                                           \
        if (!QTest::qCompare(actual, expected, #actual, #expected, __FILE__, __LINE__))            \
            return false;                                                                          \
    } while (false)
