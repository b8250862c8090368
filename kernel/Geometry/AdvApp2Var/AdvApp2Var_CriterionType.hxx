#ifndef AdvApp2Var_CriterionType_HeaderFile
#define AdvApp2Var_CriterionType_HeaderFile

//! How a criterion's error is compared with its maximum: as it is, or
//! divided by the size of the data it is measured on.
enum AdvApp2Var_CriterionType
{
  AdvApp2Var_Absolute,
  AdvApp2Var_Relative
};

#endif
