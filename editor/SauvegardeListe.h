// The backup of the standard word list (".dbk"), made once and whole: a copy that fails or falls
// short (a full disk) leaves no backup behind, so that the next opening makes it again.
#pragma once

#include <string>

// The disk operations of the backup that can fail on their own; a test replaces one to make it
// fall short or fail.
class COperationsSauvegarde {
public:
    virtual ~COperationsSauvegarde() = default;
    // Copies the file onto a name that must not exist.
    virtual bool Copier(const std::string& source, const std::string& cible);
    // Gives the file a name that must not exist.
    virtual bool Renommer(const std::string& ancien, const std::string& nouveau);
};

// Copies the list to its backup unless the backup exists (it is never overwritten) or the list
// does not: the copy is written under a temporary name beside the backup, checked to hold as
// many bytes as the list, and only then given the backup's name; when that temporary name would
// pass MAX_PATH, nothing is written. Answers whether a backup was made.
bool CreerSauvegarde(const std::string& liste, const std::string& sauvegarde, COperationsSauvegarde& operations);

// The same through the operations installed, the system's unless a test installed others.
bool CreerSauvegarde(const std::string& liste, const std::string& sauvegarde);

// Installs the operations that the backup of the word-bank dialog uses (for tests); null restores
// the system's. Returns the previous ones.
COperationsSauvegarde* FixerOperationsSauvegarde(COperationsSauvegarde* operations);
