#pragma once

#include <QString>
#include <QVariant>
#include <array>

// One trainee's row: the name, the highest lesson they may open and the last score of each of
// the fourteen pass tests (null until the test is first completed).
struct TraineeRecord
{
    static constexpr int TestCount = 14;

    QString name;
    int level = 0;
    std::array<QVariant, TestCount> scores;
};
