#ifndef gce_ErrorType_HeaderFile
#define gce_ErrorType_HeaderFile

//! Why a maker of gce, GC or GCE2d is not done (gce_Done when it is).
enum gce_ErrorType : int
{
  gce_Done = 0,
  gce_ConfusedPoints, //!< two points that must differ coincide
  gce_NegativeRadius,
  gce_ColinearPoints, //!< three points that must span a plane are aligned
  gce_IntersectionError,
  gce_NullAxis,
  gce_NullAngle,
  gce_NullRadius,
  gce_InvertAxis,
  gce_BadAngle,     //!< an angle outside its allowed range
  gce_InvertRadius, //!< a minor radius above the major one
  gce_NullFocusLength,
  gce_NullVector,
  gce_BadEquation
};

#endif
