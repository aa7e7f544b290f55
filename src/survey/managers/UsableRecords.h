#pragma once

#include "survey/records/FormFormViewModel.h"
#include "survey/records/TodoFormViewModel.h"

namespace tavelin {

// Any nested record of a reply can be null. These take out, with a warning, the entries that lack
// one that the screens rely on, so that what is left can be used without further checks.

/// Leaves todos that have their `Todo` with an id, a form id, `Project` and `SamplingTableModel`,
/// and in them location codes that have both halves.
void keepUsableTodos(RecordList<TodoFormViewModel>& todos);

/// False when the form lacks its `Form` or its `Items`, or is not the todo's form. Otherwise it
/// leaves the questions that have their `Item`; a form without a `Project` takes its todo's.
bool makeUsable(FormFormViewModel& form, const TodoFormViewModel& todo);

/// Empty when the answers to a usable form can be told apart; else why not: an id of a question,
/// sub-question or option that does not fit (and so reads as 0), or one id for two questions or
/// sub-questions, or for two options of one question.
QString whyItCannotBeFilled(const FormFormViewModel& form);

} // namespace tavelin
