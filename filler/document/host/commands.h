#pragma once

/// The numbers of the filler's commands. Templates store them in their own menus and tool bars, so they never change.
namespace vireo::command {

// Windows and views.
constexpr int tile = 600;
constexpr int cascade = 601;
constexpr int closeAll = 603;
constexpr int formView = 650;
constexpr int editRoute = 651;
constexpr int menuView = 652;
constexpr int scriptView = 653;
constexpr int sectionProperties = 724;
constexpr int checkScripts = 725;
constexpr int toggleDescription = 1713;
constexpr int toggleTabs = 2140;

// Files.
constexpr int newFormAtStart = 1000;
constexpr int openAny = 1001;
constexpr int saveModified = 1002;
constexpr int saveAs = 1003;
constexpr int print = 1006;
constexpr int pageProperties = 1007;
constexpr int printSetup = 1008;
constexpr int closeForm = 1012;
constexpr int exit = 1013;
constexpr int save = 1030;
constexpr int update = 1031;
constexpr int saveCopyAs = 1032;
constexpr int exitAndReturn = 1033;
constexpr int returnToContainer = 1034;
constexpr int newForm = 1041;
constexpr int openForm = 1043;
constexpr int docInfo = 1044;
constexpr int saveFormAs = 1051;
constexpr int saveForm = 1052;
constexpr int preferences = 2103;
constexpr int firstRecentFile = 2152;
constexpr int lastRecentFile = 2156;

// Editing.
constexpr int cut = 1100;
constexpr int paste = 1101;
constexpr int copy = 1102;
constexpr int undo = 1103;
constexpr int clear = 1104;
constexpr int selectAll = 1109;
constexpr int bringToFront = 1110;
constexpr int sendToBack = 1111;
constexpr int group = 1114;
constexpr int clearForm = 1123;
constexpr int copyForm = 1127;
constexpr int pasteLink = 1128;
constexpr int updateLinks = 1129;
constexpr int properties = 1401;

// Text. A size command is `otherFontSize` plus the size in points, a justification `firstJustification` plus its
// number.
constexpr int otherFontSize = 1200;
constexpr int lastFontSize = 1272;
constexpr int plain = 1350;
constexpr int bold = 1351;
constexpr int italic = 1352;
constexpr int underline = 1353;
constexpr int strikeOut = 1354;
constexpr int reverse = 1355;
constexpr int firstJustification = 1370;
constexpr int lastJustification = 1374;
constexpr int firstRotation = 1375;
constexpr int otherRotation = 1379;
constexpr int chooseFont = 4249;

// Tools.
constexpr int pointerTool = 1399;
constexpr int fieldTool = 1402;
constexpr int tableTool = 1403;
constexpr int buttonTool = 1404;
constexpr int radioButtonTool = 1405;
constexpr int checkBoxTool = 1406;
constexpr int textTool = 1408;
constexpr int roundRectangleTool = 1409;
constexpr int rectangleTool = 1410;
constexpr int squareTool = 1411;
constexpr int straightLineTool = 1412;
constexpr int lineTool = 1413;
constexpr int circleTool = 1414;
constexpr int ellipseTool = 1415;
constexpr int polygonTool = 1417;
constexpr int splitFieldTool = 1420;
constexpr int curveTool = 1421;
constexpr int selectRegionTool = 1424;
constexpr int pictureTool = 1425;
constexpr int redPenTool = 1426;
constexpr int popupNoteTool = 1458;
constexpr int comboBoxTool = 1459;
constexpr int listBoxTool = 1460;

// Databases, routes and signatures.
constexpr int query = 1516;
constexpr int nextRecord = 1517;
constexpr int newRecord = 1518;
constexpr int previousRecord = 1524;
constexpr int sendToNextStop = 2145;
constexpr int returnToPriorStop = 2157;
constexpr int verifiedSignatures = 2171;
constexpr int fieldList = 2172;

// Zoom and pages.
constexpr int previousZoom = 1600;
constexpr int fitToWindow = 1601;
constexpr int actualSize = 1606;
constexpr int zoomIn = 2100;
constexpr int zoomOut = 2101;
constexpr int newPage = 1014;
constexpr int deletePage = 1015;
constexpr int nextPage = 2106;
constexpr int previousPage = 2107;
constexpr int goToOtherPage = 2111;
constexpr int firstGoToPage = 2120;
constexpr int lastGoToPage = 2130;

// Help.
constexpr int helpSearch = 1801;
constexpr int helpBasics = 1802;
constexpr int helpCommands = 1803;
constexpr int helpContents = 1804;
constexpr int helpDialogs = 1805;
constexpr int usingHelp = 1806;
constexpr int about = 1807;
constexpr int helpKeyboard = 1808;
constexpr int howDoI = 1809;

// The tool bar.
constexpr int configureToolBar = 1530;
constexpr int floatToolBar = 2161;
constexpr int nextToolBar = 2162;
constexpr int firstApplication = 2163;
constexpr int lastApplication = 2169;
constexpr int terminal = 2170;
constexpr int scriptDebugger = 2190;

// An object's quick-menu choice is `firstMenuChoice` plus its number.
constexpr int firstMenuChoice = 4000;
constexpr int singleObjectChoice = 4055;
constexpr int lastMenuChoice = 4126;

/// Commands that are handed out while the program runs, one for each of a list of things. The first `count` of them
/// follow `first`; any more follow `overflow`, so that no range ever runs into the next.
struct Range {
    static constexpr int overflowCount = 1 << 20;

    int first;
    int count;
    int overflow;

    constexpr int commandAt(int index) const { return index < count ? first + index : overflow + index - count; }

    constexpr bool contains(int id) const {
        return (id >= first && id < first + count) || (id >= overflow && id < overflow + overflowCount);
    }

    /// The position of a command that the range contains.
    constexpr int indexOf(int id) const { return id < overflow ? id - first : id - overflow + count; }
};

constexpr Range fontNames{4250, 250, 1 * Range::overflowCount};
constexpr Range controls{4500, 250, 2 * Range::overflowCount};
constexpr Range textStyles{4750, 250, 3 * Range::overflowCount};
constexpr Range menuScripts{5000, 500, 4 * Range::overflowCount};

}  // namespace vireo::command
