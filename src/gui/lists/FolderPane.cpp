// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/lists/FolderPane.h"

#include "gui/lists/FolderTreeModel.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QTreeView>
#include <QVBoxLayout>

// Ties a folder tree view and the subfolder box to one choice, m_chosen, a folder number in the
// model's tree with 0 as the top. A click or chooseFolder moves the view's current index, and
// onCurrentChanged then stores the folder and emits scopeChanged. That signal carries no data: a
// receiver asks shownElements for the files. setTree and updateTree replace the folders and select
// with the selection model's signals blocked, so their caller has to refresh what it shows.
FolderPane::FolderPane(QWidget* parent)
    : QWidget(parent), m_model(new FolderTreeModel(this)), m_view(new QTreeView(this)),
      m_subfolders(new QCheckBox(tr("Files of &subfolders too"), this)) {
    setObjectName(QStringLiteral("folderPane"));
    m_view->setObjectName(QStringLiteral("folderTree"));
    m_view->setAccessibleName(tr("Folders"));
    m_view->setAccessibleDescription(tr("Choosing a folder shows only its files."));
    // Comes before the header and selection calls below: the header has no sections to size, and
    // the view no selection model to connect to, until a model is set.
    m_view->setModel(m_model);
    m_view->setUniformRowHeights(true); // thousands of folders lay out at once
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Otherwise the count column, being last, would take the spare width meant for the names.
    m_view->header()->setStretchLastSection(false);
    m_view->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_view->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_subfolders->setObjectName(QStringLiteral("folderSubfoldersBox"));
    m_subfolders->setAccessibleName(tr("Files of subfolders too"));
    m_subfolders->setToolTip(tr("A folder chosen shows the files of its subfolders as well."));
    // The model starts out counting subfolders while the box starts unticked; this makes the two
    // agree.
    m_model->setCountsWithSubfolders(false);
    // Wide enough for a few levels of names and their counts when it first shows.
    setMinimumWidth(fontMetrics().averageCharWidth() * 18);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_view, 1);
    column->addWidget(m_subfolders);

    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &FolderPane::onCurrentChanged);
    connect(m_subfolders, &QCheckBox::toggled, this, [this](bool on) {
        m_model->setCountsWithSubfolders(on);
        // At the top the box changes no file shown, so only the counts follow it.
        if (m_chosen > 0)
            Q_EMIT scopeChanged();
    });
}

const FolderTree& FolderPane::tree() const {
    return m_model->tree();
}

void FolderPane::setTree(FolderTree tree) {
    m_model->setTree(std::move(tree));
    m_chosen = 0;
    selectChosen();
    // A model reset leaves every folder collapsed, so the top is opened to show the first level.
    // In an empty tree the index is invalid and nothing is expanded.
    m_view->expand(m_model->indexOf(0));
}

void FolderPane::updateTree(FolderTree tree) {
    // Folders are remembered by path because their numbers may differ in the new tree. The range
    // check covers an empty tree, where even folder 0 does not exist.
    const QString chosenPath =
        m_chosen < m_model->tree().count() ? m_model->tree().folder(m_chosen).path : QString();
    // The folders open before stay open.
    QStringList expanded;
    // Has to run before setTree, since the model's reset makes the view forget which folders were
    // open.
    for (int f = 0; f < m_model->tree().count(); ++f) {
        if (m_view->isExpanded(m_model->indexOf(f)))
            expanded.append(m_model->tree().folder(f).path);
    }
    m_model->setTree(std::move(tree));
    for (const QString& path : expanded)
        m_view->expand(m_model->indexOf(m_model->tree().find(path)));
    // A negative result for a path no longer there becomes 0, the top. No signal tells of that
    // either.
    m_chosen = std::max(0, m_model->tree().find(chosenPath));
    selectChosen();
}

// Brings the view in line with m_chosen, which therefore has to be set before the call.
void FolderPane::selectChosen() {
    const QSignalBlocker block(m_view->selectionModel());
    const QModelIndex index = m_model->indexOf(m_chosen);
    m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                         QItemSelectionModel::Rows);
    if (index.isValid())
        m_view->scrollTo(index);
}

// Leaves the signals on, so the choice runs through onCurrentChanged like a click. A number
// outside the tree is ignored, and the folder already chosen announces nothing.
void FolderPane::chooseFolder(int folder) {
    const QModelIndex index = m_model->indexOf(folder);
    if (index.isValid())
        m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                             QItemSelectionModel::Rows);
}

void FolderPane::onCurrentChanged() {
    const int folder = m_model->folderAt(m_view->currentIndex());
    // No current index gives -1 and keeps the choice. Moving between the name and the count of one
    // row gives the same folder and is no change.
    if (folder < 0 || folder == m_chosen)
        return;
    m_chosen = folder;
    Q_EMIT scopeChanged();
}

std::vector<bool> FolderPane::shownElements() const {
    // The top shows every file, with its subfolders or not.
    if (m_chosen <= 0)
        return {};
    return m_model->tree().shownElements(m_chosen, m_subfolders->isChecked());
}
