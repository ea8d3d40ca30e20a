// The words that knowledge objects are stored with: names of feature types, names of attributes,
// and attribute keys. The keys are filled when the language starts and emptied when it is cleared.
#pragma once

#include <pelmarix/Export.h>
#include <platform/component/ZEFHandle.h>
#include <platform/text/ZEFUnicodeString.h>

ZEF_DECLARE_HANDLE(ZEFIContainer);
ZEF_DECLARE_HANDLE(ZEFISpecAttrKey);

// ZEFDRU_SPEC_<suffix>: X(suffix, name of the feature type).
#define ZEF_DRU_FEATURE_TYPE_NAMES(X)                   \
    X(Parameter, "Literal")                             \
    X(RelativeParameter, "RelativeParameter")           \
    X(Dimension, "Magnitude")                           \
    X(Enumere, "Enumere")                               \
    X(Feature, "Feature")                               \
    X(Law, "Law")                                       \
    X(Relation, "Relation")                             \
    X(RelationExpFct, "RelationExpFct")                 \
    X(RelationExpCtr, "RelationExpCtr")                 \
    X(RelationSet, "RelationSet")                       \
    X(ParameterSet, "ParameterSet")                     \
    X(ExternalParameterSet, "ExternalParameterSet")     \
    X(UserInfo, "UserInfo")                             \
    X(ConstraintSatisfaction, "ConstraintSatisfaction") \
    X(OptCstGradient, "OptCstGradient")

// ZEFDRU_SPECATTR_<suffix>: X(suffix, name of the attribute).
#define ZEF_DRU_ATTRIBUTE_NAMES(X)                                           \
    X(ContextualLink, "ContextualLink")                                      \
    X(Reference, "Reference")                                                \
    X(RefRefLink, "RefRefLink")                                              \
    X(ReferenceAttributeName, "ReferenceAttributeName")                      \
    X(ReferenceUpdateStamp, "ReferenceUpdateStamp")                          \
    X(Equals, "Equals")                                                      \
    X(valby, "Valby")                                                        \
    X(Tolerance, "Tolerance")                                                \
    X(Range, "Range")                                                        \
    X(ListOfValues, "ListOfValues")                                          \
    X(RelativePath, "RelativePath")                                          \
    X(DeletedFeatureType, "DeletedFeatureType")                              \
    X(relcomment, "comment")                                                 \
    X(relparamin, "paramin")                                                 \
    X(relparamout, "paramout")                                               \
    X(relcomp, "Components")                                                 \
    X(relexpr, "expression")                                                 \
    X(intermede, "intermede")                                                \
    X(comp, "Components")                                                    \
    X(supportedtypes, "SupportedTypes")                                      \
    X(NameFeature, "DruName")                                                \
    X(signature, "signature")                                                \
    X(Options, "Options")                                                    \
    X(Solved, "Solved")                                                      \
    X(UserInfoComment, "UserInfoComment")                                    \
    X(UserInfoURL, "UserInfoURL")                                            \
    X(UserInfoNameOfURL, "UserInfoNameOfURL")                                \
    X(bhvmyEvent, "myEvent")                                                 \
    X(bhvAction, "Action")                                                   \
    X(nbUpdatesMax, "nbUpdatesMax")                                          \
    X(maxTime, "maxTime")                                                    \
    X(maxWoImprovement, "maxWoImprovement")                                  \
    X(stoppingCriterion, "stoppingCriterion")                                \
    X(updateVisualization, "updateVisualization")                            \
    X(convSpeed, "convSpeed")                                                \
    X(initTemperature, "initTemperature")                                    \
    X(cstpriority, "ConstraintPriority")                                     \
    X(weight, "Weight")                                                      \
    X(mvOptReferencedFeature, "OptMvcReferencedFeature")                     \
    X(mvOptConstraintBoundRef, "OptMvcBoundRef")                             \
    X(mvOptConstraintType, "OptMvcType")                                     \
    X(mvOptConstraintDistanceToSatisfaction, "OptMvcDistanceToSatisfaction") \
    X(OptStopCHGOBJ, "OptStopCHGOBJ")                                        \
    X(OptStopACHOBJ, "OptStopACHOBJ")                                        \
    X(OptStopCHGDV, "OptStopCHGDV")                                          \
    X(OptStopACHCST, "OptStopACHCST")                                        \
    X(OptStopCHGCST, "OptStopCHGCST")                                        \
    X(OptStopWindow, "OptStopWindow")                                        \
    X(ActivationStatus, "DruRefExtActivation")                               \
    X(ErrorCatched, "ErrorCatched")                                          \
    X(ListSize, "Size")                                                      \
    X(Operation, "Operation")                                                \
    X(Pcomment, "Comment")                                                   \
    X(Rrights, "Rrights")                                                    \
    X(String_UserInfoURL, "UserInfoURLAsString")                             \
    X(icone, "icone")                                                        \
    X(semlinks, "_DruSemLinks")                                              \
    X(warning, "warning")                                                    \
    X(cstresult, "ConstraintResult")                                         \
    X(cstsever, "ConstraintSeverity")

// ZEFDRU_SPECKEY_<suffix>: X(suffix, how its owner is looked up, owner, name of the attribute).
#define ZEF_DRU_ATTRIBUTE_KEYS(X)                                                       \
    X(comment, Type, "Rule", "comment")                                                 \
    X(param, Type, "Expression", "param")                                               \
    X(body, Type, "Expression", "body")                                                 \
    X(opened, Type, "Expression", "opened")                                             \
    X(relcomment, Type, "Relation", "comment")                                          \
    X(relsynchrone, Type, "Relation", "synchrone")                                      \
    X(relactive, Type, "Relation", "active")                                            \
    X(relparamin, Type, "Relation", "paramin")                                          \
    X(relparamout, Type, "Relation", "paramout")                                        \
    X(relcomp, Type, "Relation", "Components")                                          \
    X(relexpr, Type, "RelationExp", "expression")                                       \
    X(intermede, Type, "RelationExp", "intermede")                                      \
    X(sever, Type, "RelationExpCtr", "sever")                                           \
    X(result, Type, "RelationExpCtr", "result")                                         \
    X(rsyma, Type, "RelationSymetric", "a")                                             \
    X(rsymb, Type, "RelationSymetric", "b")                                             \
    X(comp, Type, "RelationSet", "Components")                                          \
    X(paramcomp, Type, "ParameterSet", "Components")                                    \
    X(OptSetComponents, Type, "OptOptimizationSet", "Components")                       \
    X(RelativePath, Startup, "RelativeParameter", "RelativePath")                       \
    X(configrow, Type, "DesignTable", "configrow")                                      \
    X(associations, Type, "DesignTable", "associations")                                \
    X(sheet, Type, "DesignTable", "sheet")                                              \
    X(request, Type, "DesignTable", "helpDoc")                                          \
    X(hiddenColumns, Type, "DesignTable", "hiddenColumns")                              \
    X(treeDisplay, Type, "DesignTable", "treeDisplay")                                  \
    X(eqdimvalue, Type, "EquivalentDimensions", "value")                                \
    X(filedate, Type, "DTSheet", "filedate")                                            \
    X(filepath, Type, "DTSheet", "filepath")                                            \
    X(excelsheet, Type, "DTSheet", "excelSheet")                                        \
    X(copymode, Type, "DTSheet", "copymode")                                            \
    X(rowsnb, Type, "DTSheet", "rowsNb")                                                \
    X(columnsnb, Type, "DTSheet", "columnsNb")                                          \
    X(sheetcopy, Type, "DTSheet", "sheetCopy")                                          \
    X(verticalColumns, Type, "DTSheet", "verticalColumns")                              \
    X(sheetIndex, Type, "DTSheet", "sheetIndex")                                        \
    X(bhvcomment, Startup, "BehaviourBase", "comment")                                  \
    X(bhvcomp, Startup, "BehaviourBase", "Components")                                  \
    X(bhvactive, Startup, "BehaviourBase", "active")                                    \
    X(bhvmyEvent, Type, "Behaviour", "myEvent")                                         \
    X(bhvAction, Type, "Behaviour", "Action")                                           \
    X(nbUpdatesMax, Startup, "OptAlgorithm", "nbUpdatesMax")                            \
    X(maxTime, Startup, "OptAlgorithm", "maxTime")                                      \
    X(maxWoImprovement, Startup, "OptAlgorithm", "maxWoImprovement")                    \
    X(stoppingCriterion, Startup, "OptAlgorithm", "stoppingCriterion")                  \
    X(OptStopCHGOBJ, Startup, "OptAlgorithm", "OptStopCHGOBJ")                          \
    X(OptStopACHOBJ, Startup, "OptAlgorithm", "OptStopACHOBJ")                          \
    X(OptStopCHGDV, Startup, "OptAlgorithm", "OptStopCHGDV")                            \
    X(OptStopACHCST, Startup, "OptAlgorithm", "OptStopACHCST")                          \
    X(OptStopCHGCST, Startup, "OptAlgorithm", "OptStopCHGCST")                          \
    X(OptStopWindow, Startup, "OptAlgorithm", "OptStopWindow")                          \
    X(problem, Startup, "OptOptimization", "problem")                                   \
    X(postUpdate, Startup, "OptOptimization", "postUpdate")                             \
    X(freeParameters, Startup, "OptOptimization", "freeParameters")                     \
    X(algorithm, Startup, "OptOptimization", "algorithm")                               \
    X(optimizationComment, Startup, "OptOptimization", "optimizationComment")           \
    X(solutions, Startup, "OptOptimization", "solutions")                               \
    X(updateVisualization, Startup, "OptOptimization", "updateVisualization")           \
    X(optType, Startup, "OptOptimization", "optType")                                   \
    X(runningMode, Startup, "OptOptimization", "runningMode")                           \
    X(goals, Startup, "OptProblem", "goals")                                            \
    X(constraints, Startup, "OptProblem", "constraints")                                \
    X(problemComment, Startup, "OptProblem", "problemComment")                          \
    X(pointsDT, Startup, "OptSolutions", "pointsDT")                                    \
    X(solutionsInDT, Startup, "OptSolutions", "solutionsInDT")                          \
    X(solComment, Startup, "OptSolutions", "solComment")                                \
    X(bestParm, Startup, "OptSolutions", "bestParm")                                    \
    X(nbEvalParm, Startup, "OptSolutions", "nbEvalParm")                                \
    X(goalParameter, Startup, "OptGoal", "goalParameter")                               \
    X(goalType, Startup, "OptGoal", "goalType")                                         \
    X(targetValue, Startup, "OptGoal", "targetValue")                                   \
    X(precision, Startup, "OptGoal", "precision")                                       \
    X(priority, Startup, "OptGoal", "priority")                                         \
    X(goalComment, Startup, "OptGoal", "goalComment")                                   \
    X(hasLowBound, Startup, "OptGoal", "hasLowBound")                                   \
    X(hasHighBound, Startup, "OptGoal", "hasHighBound")                                 \
    X(weight, Startup, "OptGoal", "Weight")                                             \
    X(freeParameter, Startup, "OptFreeParameter", "freeParameter")                      \
    X(infRange, Startup, "OptFreeParameter", "infRange")                                \
    X(supRange, Startup, "OptFreeParameter", "supRange")                                \
    X(step, Startup, "OptFreeParameter", "step")                                        \
    X(hasRangesStep, Startup, "OptFreeParameter", "hasRangesStep")                      \
    X(stringValues, Startup, "OptFreeParameter", "stringValues")                        \
    X(doubleValues, Startup, "OptFreeParameter", "doubleValues")                        \
    X(nominalValueParameter, Startup, "OptFreeParameter", "nominalValueParameter")      \
    X(variableFlag, Startup, "OptFreeParameter", "variableFlag")                        \
    X(relaxedFlag, Startup, "OptFreeParameter", "relaxedFlag")                          \
    X(convSpeed, Startup, "OptSimAnnealing", "convSpeed")                               \
    X(initTemperature, Startup, "OptSimAnnealing", "initTemperature")                   \
    X(popSize, Startup, "OptGenetic", "popSize")                                        \
    X(maxGenerations, Startup, "OptGenetic", "maxGenerations")                          \
    X(multimodal, Startup, "OptGenetic", "multimodal")                                  \
    X(distance, Type, "OptimizationConstraint", "DistanceToSatisfaction")               \
    X(satisfaction, Type, "OptimizationConstraint", "Satisfaction")                     \
    X(cstpriority, Type, "OptimizationConstraint", "ConstraintPriority")                \
    X(cstprecision, Type, "OptimizationConstraint", "ConstraintPrecision")              \
    X(cstweight, Type, "OptimizationConstraint", "Weight")                              \
    X(mvOptReferencedFeature, Startup, "OptMultiConstraint", "OptMvcReferencedFeature") \
    X(mvOptConstraintBoundRef, Startup, "OptMultiConstraint", "OptMvcBoundRef")         \
    X(mvOptConstraintSatisfaction, Startup, "OptMultiConstraint", "OptMvcSatisfaction") \
    X(mvOptConstraintType, Startup, "OptMultiConstraint", "OptMvcType")                 \
    X(mvOptConstraintDistanceToSatisfaction, Startup, "OptMultiConstraint",             \
      "OptMvcDistanceToSatisfaction")                                                   \
    X(mvOptConstraintMaxDistance, Startup, "OptMultiConstraint",                        \
      "OptMvcMaxDistanceToSatisfaction")                                                \
    X(mvOptConstraintActive, Startup, "OptMultiConstraint", "active")                   \
    X(mvOptConstraintPrecision, Startup, "OptMultiConstraint", "OptMvcPrecision")       \
    X(mvOptConstraintPriority, Startup, "OptMultiConstraint", "OptMvcPriority")         \
    X(mvOptConstraintWeight, Startup, "OptMultiConstraint", "OptMvcWeight")             \
    X(mvOptConstraintComponents, Startup, "OptMultiConstraint", "Components")           \
    X(scriptText, Type, "txoVBScript", "txoScriptText")                                 \
    X(entryPoint, Type, "txoVBScript", "txoScriptEntryPoint")                           \
    X(scriptArguments, Type, "txoVBScript", "txoScriptArguments")                       \
    X(relformalparam, Type, "DruLaw", "formalparam")                                    \
    X(signature, Type, "txoAction", "signature")                                        \
    X(reactionType, Type, "txoReaction", "reactionType")                                \
    X(sourceList, Type, "txoReaction", "sourceList")                                    \
    X(typeSource, Type, "txoReaction", "typeSource")                                    \
    X(event, Type, "txoReaction", "event")                                              \
    X(reactionAction, Type, "txoReaction", "reactionAction")                            \
    X(DeletedFeatureType, Startup, "DeletedFeature", "DeletedFeatureType")              \
    X(Options, Type, "ConstraintSatisfaction", "Options")                               \
    X(Solved, Type, "ConstraintSatisfaction", "Solved")

// ZEFDRU_SPECKEY_<suffix> that the engine leaves for other libraries to fill.
#define ZEF_DRU_RESERVED_KEYS(X) X(Rrights) X(cstresult) X(cstsever) X(ListSize) X(Operation)

#define ZEF_DECLARE_TYPE_NAME(suffix, name) \
    PELMARIX_EXPORT extern const ZEFUnicodeString ZEFDRU_SPEC_##suffix;
#define ZEF_DECLARE_ATTRIBUTE_NAME(suffix, name) \
    PELMARIX_EXPORT extern const ZEFUnicodeString ZEFDRU_SPECATTR_##suffix;
#define ZEF_DECLARE_KEY(suffix, ...) \
    PELMARIX_EXPORT extern ZEFISpecAttrKey_var ZEFDRU_SPECKEY_##suffix;
ZEF_DRU_FEATURE_TYPE_NAMES(ZEF_DECLARE_TYPE_NAME)
ZEF_DRU_ATTRIBUTE_NAMES(ZEF_DECLARE_ATTRIBUTE_NAME)
ZEF_DRU_ATTRIBUTE_KEYS(ZEF_DECLARE_KEY)
ZEF_DRU_RESERVED_KEYS(ZEF_DECLARE_KEY)
#undef ZEF_DECLARE_TYPE_NAME
#undef ZEF_DECLARE_ATTRIBUTE_NAME
#undef ZEF_DECLARE_KEY

// A step of the language start-up: fills the keys, the handles of the stored types and that of the
// Boolean type. What the literal catalogue lacks stays empty.
PELMARIX_EXPORT void ZEFDruInitStaticTypesAndKeys(const ZEFIContainer_var& container);
