#ifndef STEPControl_StepModelType_HeaderFile
#define STEPControl_StepModelType_HeaderFile

//! How shapes are written to STEP.
enum STEPControl_StepModelType : int
{
  STEPControl_AsIs = 0,
  STEPControl_ManifoldSolidBrep = 1,
  STEPControl_BrepWithVoids = 2,
  STEPControl_FacetedBrep = 3,
  STEPControl_FacetedBrepAndBrepWithVoids = 4,
  STEPControl_ShellBasedSurfaceModel = 5,
  STEPControl_GeometricCurveSet = 6,
  STEPControl_Hybrid = 7
};

#endif
