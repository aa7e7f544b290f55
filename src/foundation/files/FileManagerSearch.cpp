/*
 * Searches a folder tree for file names without blocking, one folder listing at a time. searchFor
 * resets the shared SearchState and starts a Search; listNextFolder requests a listing, and
 * examine collects the matches, queues the subfolders and asks for the next one. The search ends
 * when the queue is empty or when `running` no longer points to it.
 */
#include "foundation/files/FileManager.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Services.h"

#include <QRegularExpression>

#include <deque>

namespace tavelin {

namespace {

using Files = FileManager::Files;

/// Dropping it cancels it: it owns the call-back of the listing that is on its way.
struct Search : Object {
    void listNextFolder();
    void examine(const Files& entries);

    QRegularExpression expression;
    Callback<const Files&> done;
    Callback<const Files&> onFound;
    std::deque<File> folders;
};

struct SearchState {
    QString pattern;
    Files found;
    Ref<Search> running;
};

void Search::listNextFolder() {
    if (folders.empty()) {
        FileManager::cancelSearch();
        // A copy, since the call-back may start the next search.
        return done(Files(FileManager::foundedQue()));
    }
    folders.front().getDirectoryListingAsync({this, &Search::examine});
    folders.pop_front();
}

void Search::examine(const Files& entries) {
    Files finds;
    for (const File& entry : entries) {
        if (!entry.isDirectory()) {
            if (entry.name().contains(expression))
                finds.push_back(entry);
        } else if (entry.name() != ".git" && !entry.isSymbolicLink()) {
            // Added at the back while listings are taken from the front, which makes the walk
            // breadth first: a root with a and b, where a holds c, is listed as root, a, b, c.
            folders.push_back(entry);
        }
    }
    auto& state = service<SearchState>();
    state.found.insert(state.found.end(), finds.begin(), finds.end());
    if (!finds.empty())
        onFound(finds);
    // onFound may have cancelled this search or started another, and then this one must not go on.
    if (state.running == this)
        listNextFolder();
}

} // namespace

void FileManager::searchFor(const File& target, const QString& pattern,
                            const Callback<const Files&>& searchDone,
                            const Callback<const Files&>& onFoundedItem) {
    auto& state = service<SearchState>();
    // This also empties the finds and drops the running search before the pattern is checked, so
    // an invalid pattern leaves no search running.
    state = {.pattern = pattern};
    // "*.txt" becomes "..txt", which may match anywhere in a name: "notes.txt" is found, ".txt" is
    // not.
    if (const qsizetype star = pattern.indexOf(u'*'); star >= 0)
        state.pattern[star] = u'.';

    const Ref<Search> search = make<Search>();
    search->expression.setPattern(state.pattern);
    if (!search->expression.isValid())
        throw TextMessage("The search pattern is not valid: " + search->expression.errorString());
    search->done = searchDone;
    search->onFound = onFoundedItem;
    // Any other target leaves the queue empty, so the search ends within this call.
    if (target.isDirectory())
        search->folders.push_back(target);
    state.running = search;
    search->listNextFolder();
}

void FileManager::cancelSearch() {
    service<SearchState>().running = nullptr;
}

const QString& FileManager::searchPattern() {
    return service<SearchState>().pattern;
}

const Files& FileManager::foundedQue() {
    return service<SearchState>().found;
}

} // namespace tavelin
