/*
 * Turns tag records into file names and folder chains. The V1 and V2 methods differ only in the
 * record type: each reduces its record to common name fields and passes them to one shared
 * builder, together with the engine's notifier. File names follow m_fileFormat, while folder names
 * and chains follow the format the caller passes in.
 */
#include "core/naming/PathText.h"
#include "core/naming/TagPlaceholders.h"
#include "core/naming/cfid3lib.h"

#include <stdexcept>

namespace {

const QChar kSlash = QLatin1Char('/');

// A fixed root "/music/Rock/" as the chain's first elements: "", "music", "Rock".
QStringList rootElements(const QString& root) {
    // The end slash goes first, or the split would add an empty last element. The root "/" becomes
    // an empty text, which still splits into one element, "".
    return withoutTrailingSlashes(root).split(kSlash);
}

} // namespace

QString cfid3lib::BuildFileNameV1(const structID3v11& record, const RenameOptions& options) const {
    return buildFileName(m_fileFormat, nameFieldsOf(record), options, m_notifier);
}

QString cfid3lib::BuildFileNameV2(const structID3v2x& record, const RenameOptions& options) const {
    return buildFileName(m_fileFormat, nameFieldsOf(record), options, m_notifier);
}

QString cfid3lib::BuildFolderNameV1(const CParsedFormat& level, const structID3v11& record,
                                    const RenameOptions& options) const {
    return buildFolderName(level, nameFieldsOf(record), options, m_notifier);
}

QString cfid3lib::BuildFolderNameV2(const CParsedFormat& level, const structID3v2x& record,
                                    const RenameOptions& options) const {
    return buildFolderName(level, nameFieldsOf(record), options, m_notifier);
}

void cfid3lib::BuildFolderChainV1(QStringList& chain, const CParsedDirFormat& format,
                                  const structID3v11& record, const QString& filePath,
                                  const RenameOptions& options) const {
    buildFolderChain(chain, format, nameFieldsOf(record), filePath, options);
}

void cfid3lib::BuildFolderChainV2(QStringList& chain, const CParsedDirFormat& format,
                                  const structID3v2x& record, const QString& filePath,
                                  const RenameOptions& options) const {
    buildFolderChain(chain, format, nameFieldsOf(record), filePath, options);
}

void cfid3lib::buildFolderChain(QStringList& chain, const CParsedDirFormat& format,
                                const NameFields& fields, const QString& filePath,
                                const RenameOptions& options) const {
    chain.clear();
    // The folder keeps its end slash here: "/music/a.mp3" gives "/music/", while the elements of a
    // fixed root carry none.
    if (!format.hasFixedRoot())
        chain.append(folderOf(filePath));
    else if (format.m_strRoot.startsWith(kSlash))
        chain = rootElements(format.m_strRoot);
    else
        throw std::invalid_argument("directory format root is not an absolute folder");
    // A level without a name still adds its empty element, so positions stay tied to levels: below
    // "/music/Rock/" the first level is at index 3.
    for (const CParsedFormat& level : format.m_lstLevels)
        chain.append(buildFolderName(level, fields, options, m_notifier));
}
