/*
 * Replaces a link-time dependency on ODBC with a lookup at run time. A call enters a forwarding
 * function generated by FORWARD, which on its first use asks entry for the address of its
 * namesake; entry in turn asks driverManager for the library. The library object is shared by all
 * the forwarders, while each keeps the address it found in a static of its own. No set-up call is
 * needed, and any of the functions may be the first one called. Both outcomes, found or not found,
 * are kept until the process ends.
 */
#include <sql.h>
#include <sqlext.h>

#include "platform/system/library.h"

// The ODBC driver manager is loaded on the first call that a program makes of it, not at its start. These functions
// stand in for those of libodbc, under the same names, for every function of sql.h and sqlext.h. Each looks up its
// namesake once; without a driver manager all of them fail, as a driver manager fails without drivers.

namespace {

/// Never unloaded, as if it were linked: what it holds must outlive the program's own clean-up.
const platform::Library* driverManager() {
    // The language runs the initialiser of a local static once, even if several threads arrive
    // together, and the others wait for it. The static is a reference to an object made with new
    // and never deleted, so no destructor runs for it at exit. With a plain static optional, the
    // library object could be destroyed while destructors of other statics still had ODBC handles
    // to free through these functions. A failed load is kept too, as an empty optional: a driver
    // manager installed while the program runs is noticed only after a restart. The file name
    // includes the version because the bare .so usually comes only with development packages.
    static const auto& loaded =
        *new std::optional<platform::Library>(platform::Library::load(platform::Path("libodbc.so.2")));
    // The test is on the optional, not on the reference, and tells whether the load succeeded. The
    // pointer leads into the object that is never deleted, so it stays valid for the rest of the
    // process and callers must not free it.
    return loaded ? &*loaded : nullptr;
}

// Function is a plain function type, not a pointer to one; for SQLFetch it is a function that
// takes an SQLHSTMT and returns an SQLRETURN. That is why FORWARD strips the pointer from
// decltype(&name) before passing it. Nothing is remembered here: calling this twice searches
// twice, and it is the static in the forwarding function that limits it to one search per
// function.
template <class Function>
Function* entry(const char* name) {
    // This runs once for each forwarding function that is used, but only the first of those runs
    // loads the library. If a program calls SQLAllocHandle and then SQLConnect, the first call
    // loads and searches, and the second only searches.
    const platform::Library* library = driverManager();
    // The library must be tested before the search, since there may be none. The search goes
    // through this library rather than the whole process, where the same name could lead back to
    // the forwarding function itself and make it call itself without end. C symbols carry no
    // types, so nothing here checks that the function found really has the type asked for; that
    // rests on the name and on the declarations in the ODBC headers.
    return library ? library->function<Function>(name) : nullptr;
}

}  // namespace

// clang-format off
// The arguments are a list in parentheses, as a call wants them.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define FORWARD(name, parameters, arguments)                                              \
    SQLRETURN SQL_API name parameters {                                                   \
        static const auto function = entry<std::remove_pointer_t<decltype(&name)>>(#name); \
        return function ? function arguments : SQL_ERROR;                                 \
    }
// NOLINTEND(bugprone-macro-parentheses)

extern "C" {
// C linkage gives these definitions the symbols that the headers declare, so callers link to them
// unchanged. The macro takes three arguments; the commas inside the parentheses do not split them.
// The parameter types must repeat the header's declaration, but the compiler cannot notice two
// arguments of the same type in the wrong order, so both lists must keep one order. When SQL_ERROR
// comes from here, output parameters are untouched: after a failed SQLAllocHandle the caller's
// handle holds what it held before. SQLGetDiagRec then fails as well, so no message explains the
// error.
FORWARD(SQLAllocConnect, (SQLHENV EnvironmentHandle, SQLHDBC *ConnectionHandle), (EnvironmentHandle, ConnectionHandle))
FORWARD(SQLAllocEnv, (SQLHENV *EnvironmentHandle), (EnvironmentHandle))
FORWARD(SQLAllocHandle, (SQLSMALLINT HandleType, SQLHANDLE InputHandle, SQLHANDLE *OutputHandle), (HandleType, InputHandle, OutputHandle))
FORWARD(SQLAllocHandleStd, (SQLSMALLINT fHandleType, SQLHANDLE hInput, SQLHANDLE *phOutput), (fHandleType, hInput, phOutput))
FORWARD(SQLAllocStmt, (SQLHDBC ConnectionHandle, SQLHSTMT *StatementHandle), (ConnectionHandle, StatementHandle))
FORWARD(SQLBindCol, (SQLHSTMT StatementHandle, SQLUSMALLINT ColumnNumber, SQLSMALLINT TargetType, SQLPOINTER TargetValue, SQLLEN BufferLength, SQLLEN *StrLen_or_Ind), (StatementHandle, ColumnNumber, TargetType, TargetValue, BufferLength, StrLen_or_Ind))
FORWARD(SQLBindParam, (SQLHSTMT StatementHandle, SQLUSMALLINT ParameterNumber, SQLSMALLINT ValueType, SQLSMALLINT ParameterType, SQLULEN LengthPrecision, SQLSMALLINT ParameterScale, SQLPOINTER ParameterValue, SQLLEN *StrLen_or_Ind), (StatementHandle, ParameterNumber, ValueType, ParameterType, LengthPrecision, ParameterScale, ParameterValue, StrLen_or_Ind))
FORWARD(SQLBindParameter, (SQLHSTMT hstmt, SQLUSMALLINT ipar, SQLSMALLINT fParamType, SQLSMALLINT fCType, SQLSMALLINT fSqlType, SQLULEN cbColDef, SQLSMALLINT ibScale, SQLPOINTER rgbValue, SQLLEN cbValueMax, SQLLEN *pcbValue), (hstmt, ipar, fParamType, fCType, fSqlType, cbColDef, ibScale, rgbValue, cbValueMax, pcbValue))
FORWARD(SQLBrowseConnect, (SQLHDBC hdbc, SQLCHAR *szConnStrIn, SQLSMALLINT cbConnStrIn, SQLCHAR *szConnStrOut, SQLSMALLINT cbConnStrOutMax, SQLSMALLINT *pcbConnStrOut), (hdbc, szConnStrIn, cbConnStrIn, szConnStrOut, cbConnStrOutMax, pcbConnStrOut))
FORWARD(SQLBulkOperations, (SQLHSTMT StatementHandle, SQLSMALLINT Operation), (StatementHandle, Operation))
FORWARD(SQLCancel, (SQLHSTMT StatementHandle), (StatementHandle))
FORWARD(SQLCancelHandle, (SQLSMALLINT HandleType, SQLHANDLE InputHandle), (HandleType, InputHandle))
FORWARD(SQLCloseCursor, (SQLHSTMT StatementHandle), (StatementHandle))
FORWARD(SQLColAttribute, (SQLHSTMT StatementHandle, SQLUSMALLINT ColumnNumber, SQLUSMALLINT FieldIdentifier, SQLPOINTER CharacterAttribute, SQLSMALLINT BufferLength, SQLSMALLINT *StringLength, SQLLEN *NumericAttribute), (StatementHandle, ColumnNumber, FieldIdentifier, CharacterAttribute, BufferLength, StringLength, NumericAttribute))
FORWARD(SQLColAttributes, (SQLHSTMT hstmt, SQLUSMALLINT icol, SQLUSMALLINT fDescType, SQLPOINTER rgbDesc, SQLSMALLINT cbDescMax, SQLSMALLINT *pcbDesc, SQLLEN *pfDesc), (hstmt, icol, fDescType, rgbDesc, cbDescMax, pcbDesc, pfDesc))
FORWARD(SQLColumnPrivileges, (SQLHSTMT hstmt, SQLCHAR *szCatalogName, SQLSMALLINT cbCatalogName, SQLCHAR *szSchemaName, SQLSMALLINT cbSchemaName, SQLCHAR *szTableName, SQLSMALLINT cbTableName, SQLCHAR *szColumnName, SQLSMALLINT cbColumnName), (hstmt, szCatalogName, cbCatalogName, szSchemaName, cbSchemaName, szTableName, cbTableName, szColumnName, cbColumnName))
FORWARD(SQLColumns, (SQLHSTMT StatementHandle, SQLCHAR *CatalogName, SQLSMALLINT NameLength1, SQLCHAR *SchemaName, SQLSMALLINT NameLength2, SQLCHAR *TableName, SQLSMALLINT NameLength3, SQLCHAR *ColumnName, SQLSMALLINT NameLength4), (StatementHandle, CatalogName, NameLength1, SchemaName, NameLength2, TableName, NameLength3, ColumnName, NameLength4))
FORWARD(SQLConnect, (SQLHDBC ConnectionHandle, SQLCHAR *ServerName, SQLSMALLINT NameLength1, SQLCHAR *UserName, SQLSMALLINT NameLength2, SQLCHAR *Authentication, SQLSMALLINT NameLength3), (ConnectionHandle, ServerName, NameLength1, UserName, NameLength2, Authentication, NameLength3))
FORWARD(SQLCopyDesc, (SQLHDESC SourceDescHandle, SQLHDESC TargetDescHandle), (SourceDescHandle, TargetDescHandle))
FORWARD(SQLDataSources, (SQLHENV EnvironmentHandle, SQLUSMALLINT Direction, SQLCHAR *ServerName, SQLSMALLINT BufferLength1, SQLSMALLINT *NameLength1, SQLCHAR *Description, SQLSMALLINT BufferLength2, SQLSMALLINT *NameLength2), (EnvironmentHandle, Direction, ServerName, BufferLength1, NameLength1, Description, BufferLength2, NameLength2))
FORWARD(SQLDescribeCol, (SQLHSTMT StatementHandle, SQLUSMALLINT ColumnNumber, SQLCHAR *ColumnName, SQLSMALLINT BufferLength, SQLSMALLINT *NameLength, SQLSMALLINT *DataType, SQLULEN *ColumnSize, SQLSMALLINT *DecimalDigits, SQLSMALLINT *Nullable), (StatementHandle, ColumnNumber, ColumnName, BufferLength, NameLength, DataType, ColumnSize, DecimalDigits, Nullable))
FORWARD(SQLDescribeParam, (SQLHSTMT hstmt, SQLUSMALLINT ipar, SQLSMALLINT *pfSqlType, SQLULEN *pcbParamDef, SQLSMALLINT *pibScale, SQLSMALLINT *pfNullable), (hstmt, ipar, pfSqlType, pcbParamDef, pibScale, pfNullable))
FORWARD(SQLDisconnect, (SQLHDBC ConnectionHandle), (ConnectionHandle))
FORWARD(SQLDriverConnect, (SQLHDBC hdbc, SQLHWND hwnd, SQLCHAR *szConnStrIn, SQLSMALLINT cbConnStrIn, SQLCHAR *szConnStrOut, SQLSMALLINT cbConnStrOutMax, SQLSMALLINT *pcbConnStrOut, SQLUSMALLINT fDriverCompletion), (hdbc, hwnd, szConnStrIn, cbConnStrIn, szConnStrOut, cbConnStrOutMax, pcbConnStrOut, fDriverCompletion))
FORWARD(SQLDrivers, (SQLHENV henv, SQLUSMALLINT fDirection, SQLCHAR *szDriverDesc, SQLSMALLINT cbDriverDescMax, SQLSMALLINT *pcbDriverDesc, SQLCHAR *szDriverAttributes, SQLSMALLINT cbDrvrAttrMax, SQLSMALLINT *pcbDrvrAttr), (henv, fDirection, szDriverDesc, cbDriverDescMax, pcbDriverDesc, szDriverAttributes, cbDrvrAttrMax, pcbDrvrAttr))
FORWARD(SQLEndTran, (SQLSMALLINT HandleType, SQLHANDLE Handle, SQLSMALLINT CompletionType), (HandleType, Handle, CompletionType))
FORWARD(SQLError, (SQLHENV EnvironmentHandle, SQLHDBC ConnectionHandle, SQLHSTMT StatementHandle, SQLCHAR *Sqlstate, SQLINTEGER *NativeError, SQLCHAR *MessageText, SQLSMALLINT BufferLength, SQLSMALLINT *TextLength), (EnvironmentHandle, ConnectionHandle, StatementHandle, Sqlstate, NativeError, MessageText, BufferLength, TextLength))
FORWARD(SQLExecDirect, (SQLHSTMT StatementHandle, SQLCHAR *StatementText, SQLINTEGER TextLength), (StatementHandle, StatementText, TextLength))
FORWARD(SQLExecute, (SQLHSTMT StatementHandle), (StatementHandle))
FORWARD(SQLExtendedFetch, (SQLHSTMT hstmt, SQLUSMALLINT fFetchType, SQLLEN irow, SQLULEN *pcrow, SQLUSMALLINT *rgfRowStatus), (hstmt, fFetchType, irow, pcrow, rgfRowStatus))
FORWARD(SQLFetch, (SQLHSTMT StatementHandle), (StatementHandle))
FORWARD(SQLFetchScroll, (SQLHSTMT StatementHandle, SQLSMALLINT FetchOrientation, SQLLEN FetchOffset), (StatementHandle, FetchOrientation, FetchOffset))
FORWARD(SQLForeignKeys, (SQLHSTMT hstmt, SQLCHAR *szPkCatalogName, SQLSMALLINT cbPkCatalogName, SQLCHAR *szPkSchemaName, SQLSMALLINT cbPkSchemaName, SQLCHAR *szPkTableName, SQLSMALLINT cbPkTableName, SQLCHAR *szFkCatalogName, SQLSMALLINT cbFkCatalogName, SQLCHAR *szFkSchemaName, SQLSMALLINT cbFkSchemaName, SQLCHAR *szFkTableName, SQLSMALLINT cbFkTableName), (hstmt, szPkCatalogName, cbPkCatalogName, szPkSchemaName, cbPkSchemaName, szPkTableName, cbPkTableName, szFkCatalogName, cbFkCatalogName, szFkSchemaName, cbFkSchemaName, szFkTableName, cbFkTableName))
FORWARD(SQLFreeConnect, (SQLHDBC ConnectionHandle), (ConnectionHandle))
FORWARD(SQLFreeEnv, (SQLHENV EnvironmentHandle), (EnvironmentHandle))
FORWARD(SQLFreeHandle, (SQLSMALLINT HandleType, SQLHANDLE Handle), (HandleType, Handle))
FORWARD(SQLFreeStmt, (SQLHSTMT StatementHandle, SQLUSMALLINT Option), (StatementHandle, Option))
FORWARD(SQLGetConnectAttr, (SQLHDBC ConnectionHandle, SQLINTEGER Attribute, SQLPOINTER Value, SQLINTEGER BufferLength, SQLINTEGER *StringLength), (ConnectionHandle, Attribute, Value, BufferLength, StringLength))
FORWARD(SQLGetConnectOption, (SQLHDBC ConnectionHandle, SQLUSMALLINT Option, SQLPOINTER Value), (ConnectionHandle, Option, Value))
FORWARD(SQLGetCursorName, (SQLHSTMT StatementHandle, SQLCHAR *CursorName, SQLSMALLINT BufferLength, SQLSMALLINT *NameLength), (StatementHandle, CursorName, BufferLength, NameLength))
FORWARD(SQLGetData, (SQLHSTMT StatementHandle, SQLUSMALLINT ColumnNumber, SQLSMALLINT TargetType, SQLPOINTER TargetValue, SQLLEN BufferLength, SQLLEN *StrLen_or_Ind), (StatementHandle, ColumnNumber, TargetType, TargetValue, BufferLength, StrLen_or_Ind))
FORWARD(SQLGetDescRec, (SQLHDESC DescriptorHandle, SQLSMALLINT RecNumber, SQLCHAR *Name, SQLSMALLINT BufferLength, SQLSMALLINT *StringLength, SQLSMALLINT *Type, SQLSMALLINT *SubType, SQLLEN *Length, SQLSMALLINT *Precision, SQLSMALLINT *Scale, SQLSMALLINT *Nullable), (DescriptorHandle, RecNumber, Name, BufferLength, StringLength, Type, SubType, Length, Precision, Scale, Nullable))
FORWARD(SQLGetDiagField, (SQLSMALLINT HandleType, SQLHANDLE Handle, SQLSMALLINT RecNumber, SQLSMALLINT DiagIdentifier, SQLPOINTER DiagInfo, SQLSMALLINT BufferLength, SQLSMALLINT *StringLength), (HandleType, Handle, RecNumber, DiagIdentifier, DiagInfo, BufferLength, StringLength))
FORWARD(SQLGetDiagRec, (SQLSMALLINT HandleType, SQLHANDLE Handle, SQLSMALLINT RecNumber, SQLCHAR *Sqlstate, SQLINTEGER *NativeError, SQLCHAR *MessageText, SQLSMALLINT BufferLength, SQLSMALLINT *TextLength), (HandleType, Handle, RecNumber, Sqlstate, NativeError, MessageText, BufferLength, TextLength))
FORWARD(SQLGetEnvAttr, (SQLHENV EnvironmentHandle, SQLINTEGER Attribute, SQLPOINTER Value, SQLINTEGER BufferLength, SQLINTEGER *StringLength), (EnvironmentHandle, Attribute, Value, BufferLength, StringLength))
FORWARD(SQLGetFunctions, (SQLHDBC ConnectionHandle, SQLUSMALLINT FunctionId, SQLUSMALLINT *Supported), (ConnectionHandle, FunctionId, Supported))
FORWARD(SQLGetInfo, (SQLHDBC ConnectionHandle, SQLUSMALLINT InfoType, SQLPOINTER InfoValue, SQLSMALLINT BufferLength, SQLSMALLINT *StringLength), (ConnectionHandle, InfoType, InfoValue, BufferLength, StringLength))
FORWARD(SQLGetStmtAttr, (SQLHSTMT StatementHandle, SQLINTEGER Attribute, SQLPOINTER Value, SQLINTEGER BufferLength, SQLINTEGER *StringLength), (StatementHandle, Attribute, Value, BufferLength, StringLength))
FORWARD(SQLGetStmtOption, (SQLHSTMT StatementHandle, SQLUSMALLINT Option, SQLPOINTER Value), (StatementHandle, Option, Value))
FORWARD(SQLGetTypeInfo, (SQLHSTMT StatementHandle, SQLSMALLINT DataType), (StatementHandle, DataType))
FORWARD(SQLMoreResults, (SQLHSTMT hstmt), (hstmt))
FORWARD(SQLNativeSql, (SQLHDBC hdbc, SQLCHAR *szSqlStrIn, SQLINTEGER cbSqlStrIn, SQLCHAR *szSqlStr, SQLINTEGER cbSqlStrMax, SQLINTEGER *pcbSqlStr), (hdbc, szSqlStrIn, cbSqlStrIn, szSqlStr, cbSqlStrMax, pcbSqlStr))
FORWARD(SQLNumParams, (SQLHSTMT hstmt, SQLSMALLINT *pcpar), (hstmt, pcpar))
FORWARD(SQLNumResultCols, (SQLHSTMT StatementHandle, SQLSMALLINT *ColumnCount), (StatementHandle, ColumnCount))
FORWARD(SQLParamData, (SQLHSTMT StatementHandle, SQLPOINTER *Value), (StatementHandle, Value))
FORWARD(SQLParamOptions, (SQLHSTMT hstmt, SQLULEN crow, SQLULEN *pirow), (hstmt, crow, pirow))
FORWARD(SQLPrepare, (SQLHSTMT StatementHandle, SQLCHAR *StatementText, SQLINTEGER TextLength), (StatementHandle, StatementText, TextLength))
FORWARD(SQLPrimaryKeys, (SQLHSTMT hstmt, SQLCHAR *szCatalogName, SQLSMALLINT cbCatalogName, SQLCHAR *szSchemaName, SQLSMALLINT cbSchemaName, SQLCHAR *szTableName, SQLSMALLINT cbTableName), (hstmt, szCatalogName, cbCatalogName, szSchemaName, cbSchemaName, szTableName, cbTableName))
FORWARD(SQLProcedureColumns, (SQLHSTMT hstmt, SQLCHAR *szCatalogName, SQLSMALLINT cbCatalogName, SQLCHAR *szSchemaName, SQLSMALLINT cbSchemaName, SQLCHAR *szProcName, SQLSMALLINT cbProcName, SQLCHAR *szColumnName, SQLSMALLINT cbColumnName), (hstmt, szCatalogName, cbCatalogName, szSchemaName, cbSchemaName, szProcName, cbProcName, szColumnName, cbColumnName))
FORWARD(SQLProcedures, (SQLHSTMT hstmt, SQLCHAR *szCatalogName, SQLSMALLINT cbCatalogName, SQLCHAR *szSchemaName, SQLSMALLINT cbSchemaName, SQLCHAR *szProcName, SQLSMALLINT cbProcName), (hstmt, szCatalogName, cbCatalogName, szSchemaName, cbSchemaName, szProcName, cbProcName))
FORWARD(SQLPutData, (SQLHSTMT StatementHandle, SQLPOINTER Data, SQLLEN StrLen_or_Ind), (StatementHandle, Data, StrLen_or_Ind))
FORWARD(SQLRowCount, (SQLHSTMT StatementHandle, SQLLEN *RowCount), (StatementHandle, RowCount))
FORWARD(SQLSetConnectAttr, (SQLHDBC ConnectionHandle, SQLINTEGER Attribute, SQLPOINTER Value, SQLINTEGER StringLength), (ConnectionHandle, Attribute, Value, StringLength))
FORWARD(SQLSetConnectOption, (SQLHDBC ConnectionHandle, SQLUSMALLINT Option, SQLULEN Value), (ConnectionHandle, Option, Value))
FORWARD(SQLSetCursorName, (SQLHSTMT StatementHandle, SQLCHAR *CursorName, SQLSMALLINT NameLength), (StatementHandle, CursorName, NameLength))
FORWARD(SQLSetDescField, (SQLHDESC DescriptorHandle, SQLSMALLINT RecNumber, SQLSMALLINT FieldIdentifier, SQLPOINTER Value, SQLINTEGER BufferLength), (DescriptorHandle, RecNumber, FieldIdentifier, Value, BufferLength))
FORWARD(SQLSetDescRec, (SQLHDESC DescriptorHandle, SQLSMALLINT RecNumber, SQLSMALLINT Type, SQLSMALLINT SubType, SQLLEN Length, SQLSMALLINT Precision, SQLSMALLINT Scale, SQLPOINTER Data, SQLLEN *StringLength, SQLLEN *Indicator), (DescriptorHandle, RecNumber, Type, SubType, Length, Precision, Scale, Data, StringLength, Indicator))
FORWARD(SQLSetEnvAttr, (SQLHENV EnvironmentHandle, SQLINTEGER Attribute, SQLPOINTER Value, SQLINTEGER StringLength), (EnvironmentHandle, Attribute, Value, StringLength))
FORWARD(SQLSetParam, (SQLHSTMT StatementHandle, SQLUSMALLINT ParameterNumber, SQLSMALLINT ValueType, SQLSMALLINT ParameterType, SQLULEN LengthPrecision, SQLSMALLINT ParameterScale, SQLPOINTER ParameterValue, SQLLEN *StrLen_or_Ind), (StatementHandle, ParameterNumber, ValueType, ParameterType, LengthPrecision, ParameterScale, ParameterValue, StrLen_or_Ind))
FORWARD(SQLSetPos, (SQLHSTMT hstmt, SQLSETPOSIROW irow, SQLUSMALLINT fOption, SQLUSMALLINT fLock), (hstmt, irow, fOption, fLock))
FORWARD(SQLSetScrollOptions, (SQLHSTMT hstmt, SQLUSMALLINT fConcurrency, SQLLEN crowKeyset, SQLUSMALLINT crowRowset), (hstmt, fConcurrency, crowKeyset, crowRowset))
FORWARD(SQLSetStmtAttr, (SQLHSTMT StatementHandle, SQLINTEGER Attribute, SQLPOINTER Value, SQLINTEGER StringLength), (StatementHandle, Attribute, Value, StringLength))
FORWARD(SQLSetStmtOption, (SQLHSTMT StatementHandle, SQLUSMALLINT Option, SQLULEN Value), (StatementHandle, Option, Value))
FORWARD(SQLSpecialColumns, (SQLHSTMT StatementHandle, SQLUSMALLINT IdentifierType, SQLCHAR *CatalogName, SQLSMALLINT NameLength1, SQLCHAR *SchemaName, SQLSMALLINT NameLength2, SQLCHAR *TableName, SQLSMALLINT NameLength3, SQLUSMALLINT Scope, SQLUSMALLINT Nullable), (StatementHandle, IdentifierType, CatalogName, NameLength1, SchemaName, NameLength2, TableName, NameLength3, Scope, Nullable))
FORWARD(SQLStatistics, (SQLHSTMT StatementHandle, SQLCHAR *CatalogName, SQLSMALLINT NameLength1, SQLCHAR *SchemaName, SQLSMALLINT NameLength2, SQLCHAR *TableName, SQLSMALLINT NameLength3, SQLUSMALLINT Unique, SQLUSMALLINT Reserved), (StatementHandle, CatalogName, NameLength1, SchemaName, NameLength2, TableName, NameLength3, Unique, Reserved))
FORWARD(SQLTablePrivileges, (SQLHSTMT hstmt, SQLCHAR *szCatalogName, SQLSMALLINT cbCatalogName, SQLCHAR *szSchemaName, SQLSMALLINT cbSchemaName, SQLCHAR *szTableName, SQLSMALLINT cbTableName), (hstmt, szCatalogName, cbCatalogName, szSchemaName, cbSchemaName, szTableName, cbTableName))
FORWARD(SQLTables, (SQLHSTMT StatementHandle, SQLCHAR *CatalogName, SQLSMALLINT NameLength1, SQLCHAR *SchemaName, SQLSMALLINT NameLength2, SQLCHAR *TableName, SQLSMALLINT NameLength3, SQLCHAR *TableType, SQLSMALLINT NameLength4), (StatementHandle, CatalogName, NameLength1, SchemaName, NameLength2, TableName, NameLength3, TableType, NameLength4))
FORWARD(SQLTransact, (SQLHENV EnvironmentHandle, SQLHDBC ConnectionHandle, SQLUSMALLINT CompletionType), (EnvironmentHandle, ConnectionHandle, CompletionType))
}
// clang-format on
