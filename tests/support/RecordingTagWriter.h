#pragma once

#include "core/naming/TagFieldWriter.h"

#include <QList>
#include <ostream>

// Keeps each write the naming engine asks for instead of touching a file.
class RecordingTagWriter : public ITagFieldWriter {
public:
    struct Call {
        bool v2 = false;
        QString path;
        QList<FieldWrite> writes;
    };

    void writeV1(const QString& path, const QList<FieldWrite>& writes) override {
        calls.append({false, path, writes});
    }
    void writeV2(const QString& path, const QList<FieldWrite>& writes) override {
        calls.append({true, path, writes});
    }

    // All writes in order, whatever call they came in.
    QList<FieldWrite> allWrites() const {
        QList<FieldWrite> all;
        for (const Call& call : calls)
            all += call.writes;
        return all;
    }

    QList<Call> calls;
};

inline void PrintTo(const FieldWrite& write, std::ostream* os) {
    *os << "{field " << int(write.field) << ", \"" << write.value.toStdString() << "\"}";
}
