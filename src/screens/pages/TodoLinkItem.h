#pragma once

#include "widgets/lists/LinkItem.h"

namespace tavelin {

class SingleNumber;
class TitleText;
class TodoFormViewModel;
struct ProjectViewModel;

/// A row of the dashboard: a todo or a project.
class TodoLinkItem final : public LinkItem {
public:
    TodoLinkItem();

    void setUp(const LinkData& linkData) override;

private:
    void showTodo(const TodoFormViewModel& todo);
    void showProject(const ProjectViewModel& project);

    Ref<TitleText> title_;
    /// The art may leave these two out.
    Ref<TitleText> detail_;
    Ref<SingleNumber> badge_;
};

} // namespace tavelin
