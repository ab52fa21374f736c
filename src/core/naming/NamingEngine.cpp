// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/naming/NamingEngine.h"

#include "core/naming/PathText.h"
#include "core/naming/TagPlaceholders.h"

#include <stdexcept>

namespace {

// Builds file names, folder names and folder chains from the tags of one track. Records of both
// tag versions are first reduced to NameFields, so the same builders serve either one and the
// overloads differ only in the record they accept. File names use the engine's stored format,
// which has to be set beforehand, while the folder functions work from the format or level passed
// in. The builders are also handed the engine's notifier.
const QChar kSlash = QLatin1Char('/');

// A fixed root "/music/Rock/" as the chain's first elements: "", "music", "Rock".
QStringList rootElements(const QString& root) {
    // Trailing slashes go first, as the split would otherwise end in an empty element. The root
    // "/" becomes an empty text, which splits into the single element "".
    return withoutTrailingSlashes(root).split(kSlash);
}

} // namespace

QString NamingEngine::fileNameFor(const Id3v1Record& record, const RenameOptions& options) const {
    return buildFileName(m_fileFormat, nameFieldsOf(record), options, m_notifier);
}

QString NamingEngine::fileNameFor(const Id3v2Record& record, const RenameOptions& options) const {
    return buildFileName(m_fileFormat, nameFieldsOf(record), options, m_notifier);
}

QString NamingEngine::folderNameFor(const FilenameFormat& level, const Id3v1Record& record,
                                    const RenameOptions& options) const {
    return buildFolderName(level, nameFieldsOf(record), options, m_notifier);
}

QString NamingEngine::folderNameFor(const FilenameFormat& level, const Id3v2Record& record,
                                    const RenameOptions& options) const {
    return buildFolderName(level, nameFieldsOf(record), options, m_notifier);
}

QStringList NamingEngine::folderChainFor(const DirectoryFormat& format, const Id3v1Record& record,
                                         const QString& filePath,
                                         const RenameOptions& options) const {
    return folderChainOf(format, nameFieldsOf(record), filePath, options);
}

QStringList NamingEngine::folderChainFor(const DirectoryFormat& format, const Id3v2Record& record,
                                         const QString& filePath,
                                         const RenameOptions& options) const {
    return folderChainOf(format, nameFieldsOf(record), filePath, options);
}

QStringList NamingEngine::folderChainOf(const DirectoryFormat& format, const NameFields& fields,
                                        const QString& filePath,
                                        const RenameOptions& options) const {
    QStringList chain;
    // The chain gets its start before any level. Without a fixed root this is one element that
    // keeps its slash, "/a/" for "/a/x.mp3", and planMove evens that out. A fixed root that does
    // not begin with "/" throws here, before a level is built.
    if (!format.hasFixedRoot())
        chain.append(folderOf(filePath));
    else if (format.m_root.startsWith(kSlash))
        chain = rootElements(format.m_root);
    else
        throw std::invalid_argument("directory format root is not an absolute folder");
    // A level that gives no name still adds its empty element, so the levels keep their positions
    // in the chain; planMove skips such elements when it joins the path.
    for (const FilenameFormat& level : format.m_levels)
        chain.append(buildFolderName(level, fields, options, m_notifier));
    return chain;
}
