// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/filter/FolderTree.h"

#include "core/io/PathCodec.h"
#include "core/tags/PathParts.h"

#include <QHash>
#include <algorithm>

namespace {

// Whether `path` is `top` or lies below it.
bool liesIn(QStringView path, QStringView top) {
    // The slash test keeps "/a/bc" out of "/a/b". An empty top stands for the root: every path
    // starting with a slash lies in it.
    return path.size() == top.size()
               ? path == top
               : path.size() > top.size() && path.startsWith(top) && path[top.size()] == u'/';
}

// Goes from "/a/b" to "/a" to the empty root, which is its own parent. The result is a view into
// the argument.
QStringView parentOf(QStringView path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QStringView() : path.left(slash);
}

} // namespace

FolderTree::FolderTree(const TrackStore& store, const CheckedArray<qsizetype>& elements,
                       const QString& loaded) {
    if (elements.isEmpty())
        return;
    // The distinct folders, each once: the files of a folder mostly come one after the
    // other, so the last one is tried before the table. The table's keys are views into
    // the store's paths, which outlive it.
    QHash<QStringView, int> leafOf;
    QList<QString> leaves;
    QList<qsizetype> leafFiles;
    std::vector<qint32> leafOfElement(size_t(store.elementCount()), -1);
    QStringView lastFolder;
    int lastLeaf = -1;
    for (qsizetype element : elements) {
        const QString& path = store.file(element).filePath;
        const QStringView folder = folderPart(path);
        // The lastLeaf test matters for the first file: an empty folder would equal the unset
        // lastFolder and leave -1 as the index.
        if (lastLeaf < 0 || folder != lastFolder) {
            auto it = leafOf.find(folder);
            if (it == leafOf.end()) {
                it = leafOf.insert(folder, int(leaves.size()));
                leaves.append(folder.toString());
                leafFiles.append(0);
            }
            lastLeaf = it.value();
            lastFolder = folder;
        }
        leafOfElement[size_t(element)] = lastLeaf;
        ++leafFiles[lastLeaf];
    }

    // The top: the deepest folder that every folder lies in.
    QString top = leaves.front();
    for (const QString& leaf : leaves) {
        // The top only ever moves up, so leaves already checked stay inside it. With "/m/a/x" and
        // then "/m/b" it goes from "/m/a/x" over "/m/a" to "/m".
        while (!liesIn(leaf, top) && !top.isEmpty())
            top = parentOf(top).toString();
    }
    // The folder loaded, when every file lies in it, though they may all lie deeper.
    QString loadedTop = loaded;
    while (loadedTop.endsWith(QLatin1Char('/')))
        loadedTop.chop(1);
    // Tests `loaded`, not loadedTop, for emptiness: "/" is chopped to an empty string, which is
    // the valid spelling of the root.
    if (!loaded.isEmpty() && liesIn(top, loadedTop))
        top = loadedTop;

    // Every folder from each leaf up to the top, unordered for now.
    struct Node {
        QString path;
        int parent = -1;
        QList<int> children;
        qsizetype ownFiles = 0;
    };
    QList<Node> nodes;
    QHash<QString, int> nodeOf;
    nodes.append(Node{top, -1, {}, 0});
    // The top is entered before any leaf so that each walk up from a leaf ends at a known folder.
    nodeOf.insert(top, 0);
    std::vector<int> nodeOfLeaf(size_t(leaves.size()));
    for (qsizetype l = 0; l < leaves.size(); ++l) {
        QString path = leaves[l];
        int child = -1;
        int first = -1;
        // Climbs from the leaf, adding folders until one is already known; that one has its way to
        // the top already. For top "/m" and leaf "/m/a/x" it adds "/m/a/x" and "/m/a", then stops
        // at "/m".
        for (;;) {
            auto it = nodeOf.find(path);
            const bool known = it != nodeOf.end();
            if (!known) {
                it = nodeOf.insert(path, int(nodes.size()));
                nodes.append(Node{path, -1, {}, 0});
            }
            const int node = it.value();
            if (first < 0)
                first = node;
            // Linked before the break, so that the last new folder is still attached to the known
            // one. `child` is always a folder new in this walk, so no parent lists it twice.
            if (child >= 0) {
                nodes[child].parent = node;
                nodes[node].children.append(child);
            }
            if (known)
                break;
            child = node;
            path = parentOf(path).toString();
        }
        nodeOfLeaf[size_t(l)] = first;
        nodes[first].ownFiles += leafFiles[l];
    }

    // Numbered in tree order, subfolders by name.
    const auto lastPart = [](const QString& path) { return namePart(path); };
    std::vector<int> number(size_t(nodes.size()), -1);
    m_folders.reserve(nodes.size());
    std::vector<int> stack{0};
    while (!stack.empty()) {
        const int node = stack.back();
        stack.pop_back();
        QList<int>& children = nodes[node].children;
        std::sort(children.begin(), children.end(), [&](int a, int b) {
            const QStringView na = lastPart(nodes[a].path);
            const QStringView nb = lastPart(nodes[b].path);
            const int c = na.compare(nb, Qt::CaseInsensitive);
            // Names that differ only in letter case are ordered by an exact comparison, which
            // keeps the order definite.
            return c != 0 ? c < 0 : na.compare(nb) < 0;
        });
        Folder folder;
        folder.path = nodes[node].path;
        folder.name = node == 0 && top.isEmpty()
                          ? QStringLiteral("/")
                          : displayPath(lastPart(nodes[node].path).toString());
        folder.ownFiles = nodes[node].ownFiles;
        // A parent is popped before its children are pushed, so its number is already set here.
        folder.parent = nodes[node].parent < 0 ? -1 : number[size_t(nodes[node].parent)];
        number[size_t(node)] = int(m_folders.size());
        m_folders.append(folder);
        // Pushed in reverse so that the first by name is popped first, and its whole subtree is
        // numbered before the next sibling. This makes each subtree one run of numbers.
        for (auto it = children.crbegin(); it != children.crend(); ++it)
            stack.push_back(*it);
    }
    // Children, places, subtree ends and file counts, from the deepest up.
    for (int f = count() - 1; f >= 0; --f) {
        Folder& folder = m_folders[f];
        folder.allFiles += folder.ownFiles;
        // Subfolders have higher numbers, so counting down has already merged them into this
        // folder. With 0 "/m", 1 "/m/a", 2 "/m/a/x" and 3 "/m/b", `last` becomes 2 for folder 1
        // and 3 for folder 0.
        folder.last = std::max(folder.last, f);
        if (folder.parent >= 0) {
            Folder& parent = m_folders[folder.parent];
            parent.allFiles += folder.allFiles;
            parent.last = std::max(parent.last, folder.last);
            // Folders come here in falling order, so prepending restores the order by name.
            parent.children.prepend(f);
        }
    }
    // Rows wait until the lists of children are complete, since each prepend shifts the places.
    for (Folder& folder : m_folders) {
        for (int r = 0; r < folder.children.size(); ++r)
            m_folders[folder.children[r]].row = r;
    }

    m_folderOf.assign(size_t(store.elementCount()), -1);
    for (size_t e = 0; e < leafOfElement.size(); ++e) {
        // Goes from element to leaf, to node, to tree number.
        if (leafOfElement[e] >= 0)
            m_folderOf[e] = number[size_t(nodeOfLeaf[size_t(leafOfElement[e])])];
    }
}

// Compares paths exactly, letter case included, in a scan over the folders.
int FolderTree::find(const QString& path) const {
    for (int f = 0; f < count(); ++f) {
        if (m_folders[f].path == path)
            return f;
    }
    return -1;
}

// An index outside the tree gives the same empty result as the top with its subfolders.
std::vector<bool> FolderTree::shownElements(int folder, bool withSubfolders) const {
    if (folder < 0 || folder >= count() || (folder == 0 && withSubfolders))
        return {};
    const qint32 first = folder;
    // In the example numbered above, folder 1 with its subfolders takes 1 to 2. Files outside the
    // tree hold -1 and never match, as `first` is at least 0.
    const qint32 last = withSubfolders ? m_folders[folder].last : folder;
    std::vector<bool> shown(m_folderOf.size(), false);
    for (size_t e = 0; e < m_folderOf.size(); ++e)
        shown[e] = m_folderOf[e] >= first && m_folderOf[e] <= last;
    return shown;
}
