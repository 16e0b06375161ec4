/*
 * Ids that the library's classes name in their VIREO_OBJECT lines. Those beginning with `old`
 * belong to the classes in old_query.cpp that read past the earliest query drawings.
 */
#pragma once

#include "fcore/object/core/type_ids.h"

/// The ids of the database library's classes.
namespace vireo::type {

constexpr TypeId oldQueryBinaryExp = 71;
constexpr TypeId oldQueryUnaryExp = 72;
constexpr TypeId oldDBQuery = 73;
constexpr TypeId oldDBQueryAttribute = 74;
constexpr TypeId oldDBTable = 75;
constexpr TypeId oldConnector = 76;
constexpr TypeId oldDBConstant = 77;
constexpr TypeId oldDBSelectedAttribute = 78;
constexpr TypeId dbTable = 84;
constexpr TypeId dbQuery = 85;
constexpr TypeId dbAttribute = 87;
constexpr TypeId dbRecord = 170;
constexpr TypeId database = 236;

}  // namespace vireo::type
