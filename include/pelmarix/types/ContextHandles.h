// The tables from which the type handles of ZEFDruContext are declared, defined and filled.
#pragma once

// Basic types of the registry: X(handle, name).
#define ZEF_DRU_BASIC_TYPES(X)  \
    X(ObjectType, "ObjectType") \
    X(AtomType, "Literal")      \
    X(EnumType, "Enumere")      \
    X(DimensionType, "Magnitude")

// The types of the language's own terms, each named like its handle: X(handle, supertype).
#define ZEF_DRU_LANGUAGE_TYPES(X)         \
    X(HolderType, ObjectType)             \
    X(UndeterminedType, ObjectType)       \
    X(UndefinedType, ObjectType)          \
    X(DictionnaryType, nullptr)           \
    X(TermType, DictionnaryType)          \
    X(ExprType, TermType)                 \
    X(FormalVarType, TermType)            \
    X(ConstantType, FormalVarType)        \
    X(ClauseType, ExprType)               \
    X(FunctionnalExprType, ExprType)      \
    X(InstructionType, ExprType)          \
    X(ComposedInstrType, InstructionType) \
    X(StatementType, InstructionType)     \
    X(IfThenDType, InstructionType)       \
    X(PredicateType, StatementType)       \
    X(DruActionType, StatementType)       \
    X(SignatureType, DictionnaryType)     \
    X(BlockType, SignatureType)           \
    X(MethodType, SignatureType)          \
    X(CompoundType, SignatureType)        \
    X(OperatorType, MethodType)           \
    X(FunctionType, MethodType)

// Types of the literal catalogue: X(handle, name).
#define ZEF_DRU_STORED_TYPES(X)                             \
    X(RuleType, "Rule")                                     \
    X(LawType, "DruLaw")                                    \
    X(SeverityType, "CheckSeverity")                        \
    X(ActionType, "txoAction")                              \
    X(RelationType, "Relation")                             \
    X(ReactionType, "txoReaction")                          \
    X(RelationExpType, "RelationExp")                       \
    X(RelationExpFctType, "RelationExpFct")                 \
    X(ProcedureType, "Expression")                          \
    X(RelationExpPgType, "RelationExpPg")                   \
    X(ConstraintType, "Check")                              \
    X(RelationExpCtrType, "RelationExpCtr")                 \
    X(ProgramType, "Program")                               \
    X(RelationExpEquType, "RelationExpEqu")                 \
    X(ValuationType, "Formula")                             \
    X(RelationSymType, "RelationSymetric")                  \
    X(SetOfEquationType, "SetOfEquation")                   \
    X(RelationSetType, "RelationSet")                       \
    X(ParameterSetType, "ParameterSet")                     \
    X(DesignTableType, "DesignTable")                       \
    X(EquivalentDimensionsType, "EquivalentDimensions")     \
    X(DTSheetType, "DTSheet")                               \
    X(SimAnnealingType, "OptSimAnnealing")                  \
    X(DTTextSheetType, "DTTextSheet")                       \
    X(GradientType, "OptGradient")                          \
    X(DTLotusSheetType, "DTLotusSheet")                     \
    X(DoeType, "OptPOE")                                    \
    X(DTModelSheetType, "DTModelSheet")                     \
    X(GradientApproxType, "OptAnaGradient")                 \
    X(OptApproxAlgoType, "OptApprox")                       \
    X(OptLocalWPrioritiesAlgoType, "OptLocalWPriorities")   \
    X(BehaviourType, "Behaviour")                           \
    X(OptimizationSetType, "OptOptimizationSet")            \
    X(OptConstraintType, "OptimizationConstraint")          \
    X(ConstraintSatisfactionType, "ConstraintSatisfaction") \
    X(OptConstraintExpType, "OptimizationConstraintExp")    \
    X(ListType, "ListType")                                 \
    X(MacroWithArgsType, "txoVBScript")

// Startups of the literal catalogue, held as features: X(handle, name).
#define ZEF_DRU_STORED_STARTUPS(X)                  \
    X(DeletedFeatureStartUp, "DeletedFeature")      \
    X(OptOptimizationType, "OptOptimization")       \
    X(OptProblemType, "OptProblem")                 \
    X(OptSolutionsType, "OptSolutions")             \
    X(OptMultiConstraintType, "OptMultiConstraint") \
    X(OptGoalType, "OptGoal")                       \
    X(OptFreeParameterType, "OptFreeParameter")

// Every handle that holds a type: X(handle, ...). The engine fills neither of the last two.
#define ZEF_DRU_TYPE_HANDLES(X) \
    ZEF_DRU_BASIC_TYPES(X)      \
    ZEF_DRU_LANGUAGE_TYPES(X)   \
    ZEF_DRU_STORED_TYPES(X)     \
    X(FeatureType)              \
    X(BehaviourBaseType)        \
    X(ValidEntitiesTypes)       \
    X(TxoPatternType)
