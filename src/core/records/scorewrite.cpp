#include "scorewrite.h"

#include "traineerecord.h"

const QString ScoreWrite::Kind = QStringLiteral("score");

PendingWrites::Write ScoreWrite::toWrite(const QString &key) const
{
    PendingWrites::Write write;
    write.key = key;
    write.kind = Kind;
    write.values = { { QStringLiteral("trainee"), trainee }, { QStringLiteral("lesson"), lesson },
        { QStringLiteral("score"), score } };
    return write;
}

std::optional<ScoreWrite> ScoreWrite::from(const PendingWrites::Write &write)
{
    ScoreWrite score;
    score.lesson = write.values.value(QStringLiteral("lesson")).toInt();
    if (write.kind != Kind || score.lesson < 1 || score.lesson > TraineeRecord::TestCount)
        return std::nullopt;
    score.trainee = write.values.value(QStringLiteral("trainee")).toString();
    score.score = write.values.value(QStringLiteral("score")).toDouble();
    return score;
}
