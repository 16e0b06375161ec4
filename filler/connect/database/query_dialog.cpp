#include "filler/connect/database/query_dialog.h"

#include "fcore/object/settings/help.h"
#include "fcore/text/window/message_box.h"
#include "fcore/text/window/window_utilities.h"
#include "filler/document/host/application.h"
#include "platform/gui/dialog.h"

namespace vireo {
namespace {

using namespace platform;
using namespace platform::layout;

constexpr int idValueLabel = 101;
constexpr int idOperators = 104;
constexpr int idValue = 201;
constexpr int idTable = 206;
constexpr int idConditions = 207;
constexpr int idChange = 208;
constexpr int idClear = 210;
constexpr int idClearAll = 211;

constexpr int longestValue = 255;

constexpr DBOPERATORTYPE offeredOperators[] = {
    DBOPERATORTYPE::equal,       DBOPERATORTYPE::greater, DBOPERATORTYPE::greaterOrEqual, DBOPERATORTYPE::less,
    DBOPERATORTYPE::lessOrEqual, DBOPERATORTYPE::isNull,  DBOPERATORTYPE::isNotNull,      DBOPERATORTYPE::like,
};

Layout queryLayout() {
    return column({
        fields({{"Table:", edit(idTable).readOnly()}}),
        label("&Fields:"),
        listBox(idConditions).width(52).lines(12).stretch(),
        row({column({label("&Operators:"), dropDownList(idOperators).width(14)}),
             column({label(idValueLabel, "Value:"), edit(idValue).limit(longestValue)}).stretch()}),
        row({button(idChange, "&Change"), button(idClear, "C&lear"), button(idClearAll, "Clear &All"), space()}),
        buttons({button(idOk, "Query").asDefault(), cancelButton()}),
    });
}

class QueryDialog : public Dialog {
public:
    QueryDialog(std::string_view tableName, std::vector<QUERYPAIR>& conditions)
        : Dialog("QUERY", "Query Database", queryLayout()), pairs(conditions) {
        (*this)[idTable].setText(tableName);
        for (const QUERYPAIR& pair : pairs) list.addItem(pair.description());
        showChosenPair();
        setTheFocus(&list);

        on(idConditions, Notification::selectionChanged, [this] { showChosenPair(); });
        on(idOperators, Notification::selectionChanged, [this] { enableValue(); });
        // Each gives the keyboard back to the list, so that the button pressed does not stay the default, and Enter
        // runs the query.
        on(idChange, [this] {
            changeChosenPair();
            setTheFocus(&list);
        });
        on(idClear, [this] {
            clearChosenPair();
            setTheFocus(&list);
        });
        on(idClearAll, [this] {
            clearAll();
            setTheFocus(&list);
        });
        help = [] { showItemHelp(generalHelp, _HELPFILENAME); };
    }

private:
    QUERYPAIR* chosenPair() const {
        return list.selection() == Control::noSelection ? nullptr : &pairs[list.selection()];
    }

    DBOPERATORTYPE chosenOperator() const {
        const int index = operators.selection();
        return index == Control::noSelection ? DBOPERATORTYPE::none : offeredOperators[index];
    }

    void showChosenPair() {
        const QUERYPAIR* pair = chosenPair();
        int current = Control::noSelection;
        operators.clearItems();
        for (const DBOPERATORTYPE relation : offeredOperators) {
            if (relation == DBOPERATORTYPE::like && pair && !pair->likeAllowed) continue;
            const int index = operators.addItem(operatorName(relation));
            if (pair && pair->relation == relation) current = index;
        }
        operators.select(current);
        value.setText(pair ? pair->valueText() : "");
        enableValue();
    }

    void enableValue() {
        value.enable(takesValue(chosenOperator()));
        (*this)[idValueLabel].enable(value.isEnabled());
    }

    /// Only the one line is replaced, so the list does not scroll.
    void describeAgain(int line) {
        list.insertItem(line, pairs[line].description());
        list.removeItem(line + 1);
        list.select(line);
    }

    void changeChosenPair() {
        QUERYPAIR* pair = chosenPair();
        if (!pair) return beep();
        if (chosenOperator() == DBOPERATORTYPE::none) return;
        pair->EDIT(chosenOperator(), value.isEnabled() ? value.text() : "");
        describeAgain(list.selection());
    }

    void clearChosenPair() {
        QUERYPAIR* pair = chosenPair();
        if (!pair) return beep();
        pair->relation = DBOPERATORTYPE::none;
        describeAgain(list.selection());
        showChosenPair();
    }

    void clearAll() {
        list.clearItems();
        for (QUERYPAIR& pair : pairs) {
            pair.relation = DBOPERATORTYPE::none;
            list.addItem(pair.description());
        }
        showChosenPair();
    }

    std::vector<QUERYPAIR>& pairs;
    Control& list = (*this)[idConditions];
    Control& operators = (*this)[idOperators];
    Control& value = (*this)[idValue];
};

}  // namespace

bool DBQUERYDLGPROC(std::string_view tableName, std::vector<QUERYPAIR>& pairs) {
    QueryDialog dialog(tableName, pairs);
    return runDialogBox(dialog, _HMAINWND);
}

}  // namespace vireo
