#ifndef AdvApp2Var_CriterionRepartition_HeaderFile
#define AdvApp2Var_CriterionRepartition_HeaderFile

//! How an approximation that misses a criterion is to cut its domain
//! further: into more even spans (regular), or where the criterion is
//! missed (incremental). GeomPlate_MakeApprox cuts evenly for both.
enum AdvApp2Var_CriterionRepartition
{
  AdvApp2Var_Regular,
  AdvApp2Var_Incremental
};

#endif
