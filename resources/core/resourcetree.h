#pragma once

#include <QList>
#include <QString>

// The story tree of the resources window, read from the lists of a page: one group
// per <ul>, one item per <li> link. Texts and targets come from the lower-cased
// markup and hold no double quotes.
struct ResourceItem
{
    QString key; // unique in the tree: group number and item number
    QString text; // the link text
    QString tag; // the link target, resolved against the story folder
};

struct ResourceGroup
{
    QString key; // "K" + group number, counted from 1
    QString title; // the list's title attribute
    QList<ResourceItem> items;
};

struct ResourceTree
{
    QList<ResourceGroup> groups;
    // The group shown open: the last one; empty when there is none.
    QString expandedKey;

    bool isEmpty() const { return groups.isEmpty(); }
};

// Reads the lists of a page body. The markup is searched as plain text, so an
// anchor with attributes after its href yields them in the target, and a link whose
// text starts with another tag yields an empty text. A list's title is read only
// from its own start tag, so an untitled list keeps its links; a list nested in
// another is a group of its own, and the outer list's links after it stay the
// outer group's. A list without an end tag runs to the end of the markup. An item's
// link is its first "href=" before the next item or list tag.
ResourceTree fillResourceTree(const QString &bodyMarkup);

// The addresses on the resources site (resourcesSite: scheme and host, no trailing
// slash).
namespace ResourceSite {
QString indexUrl(const QString &site);
// A node's target: the story folder followed by its tag; a group has no tag and
// opens the folder itself (its index page when the site is in local files).
QString nodeUrl(const QString &site, const QString &tag);
} // namespace ResourceSite
