#pragma once

#include <QString>

// Documents store the path of their external module relative to themselves, with "\" as
// the separator, so that a document and its module can move together between folders and
// systems. Both routines accept "\" and "/" in their inputs.

// The module path relative to the document's folder: "..\" once for every folder of the
// document path below the common part, then the rest of the module path, "\"-separated.
// When not even the first folder (the drive, or the root "/") is shared, the module path
// comes back unchanged; so does an empty one.
QString RelativeModulePath(const QString& documentPath, const QString& modulePath);

// What a document written to documentPath stores for its external module: the module's
// absolute path relative to the document's, or empty when there is no external module.
QString StoredModuleReference(const QString& documentPath, const QString& externalModulePath);

// The stored path resolved against the document's folder, with "/" separators. A stored
// path starting with "\" or "/", or containing ":", is absolute and only has its
// separators converted.
QString ResolveModulePath(const QString& documentPath, const QString& storedPath);
