#pragma once

// The main module's public components in the order its qmldir lists them, each
// with the minor version of 2 in which it appeared. Its file is "<name>.qml".
struct PublicType {
    const char *name;
    int minorVersion;
};

inline constexpr PublicType publicTypes[] = {
    {"Action", 0},
    {"AbstractApplicationHeader", 0},
    {"AbstractApplicationWindow", 0},
    {"ApplicationWindow", 0},
    {"OverlayDrawer", 0},
    {"ContextDrawer", 0},
    {"GlobalDrawer", 0},
    {"Heading", 0},
    {"PageRow", 0},
    {"OverlaySheet", 0},
    {"Page", 0},
    {"ScrollablePage", 0},
    {"SwipeListItem", 0},
    {"AbstractApplicationItem", 1},
    {"ApplicationItem", 1},
    {"AbstractCard", 4},
    {"Card", 4},
    {"CardsListView", 4},
    {"CardsLayout", 4},
    {"InlineMessage", 4},
    {"ListItemDragHandle", 5},
    {"ActionToolBar", 5},
    {"AboutPage", 6},
    {"LinkButton", 6},
    {"UrlButton", 6},
    {"ActionTextField", 7},
    {"SearchField", 8},
    {"PasswordField", 8},
    {"ListSectionHeader", 10},
    {"PagePoolAction", 11},
    {"PlaceholderMessage", 12},
    {"FlexColumn", 14},
    {"AboutItem", 19},
    {"NavigationTabBar", 19},
    {"NavigationTabButton", 19},
    {"Chip", 19},
    {"LoadingPlaceholder", 19},
    {"SelectableLabel", 20},
    {"InlineViewHeader", 20},
    {"ContextualHelpButton", 20},
};
