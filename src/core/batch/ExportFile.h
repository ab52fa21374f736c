#pragma once

#include <QString>

enum class ExportSaveResult {
    Written,
    NotTxt, // the chosen name does not end in ".txt": nothing is written, nothing shown
};

// Writes the export text to the chosen file in one step (a temporary file beside it,
// renamed over it), UTF-8 without a byte-order mark, so a failure leaves any earlier
// file of that name as it was. Throws CFileException when the file cannot be written.
ExportSaveResult SaveExportFile(const QString& path, const QString& text);
