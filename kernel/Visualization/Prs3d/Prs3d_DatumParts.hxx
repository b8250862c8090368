#ifndef Prs3d_DatumParts_HeaderFile
#define Prs3d_DatumParts_HeaderFile

//! Parts of a datum (trihedron).
enum Prs3d_DatumParts : int
{
  Prs3d_DatumParts_Origin = 0,
  Prs3d_DatumParts_XAxis,
  Prs3d_DatumParts_YAxis,
  Prs3d_DatumParts_ZAxis,
  Prs3d_DatumParts_XArrow,
  Prs3d_DatumParts_YArrow,
  Prs3d_DatumParts_ZArrow,
  Prs3d_DatumParts_XOYAxis,
  Prs3d_DatumParts_YOZAxis,
  Prs3d_DatumParts_XOZAxis,
  Prs3d_DatumParts_None
};

enum
{
  Prs3d_DatumParts_NB = Prs3d_DatumParts_None + 1
};

//! Sizes of a datum.
enum Prs3d_DatumAttribute : int
{
  Prs3d_DatumAttribute_XAxisLength = 0,
  Prs3d_DatumAttribute_YAxisLength,
  Prs3d_DatumAttribute_ZAxisLength,
  Prs3d_DatumAttribute_ShadingTubeRadiusPercent,
  Prs3d_DatumAttribute_ShadingConeRadiusPercent,
  Prs3d_DatumAttribute_ShadingConeLengthPercent,
  Prs3d_DatumAttribute_ShadingOriginRadiusPercent,
  Prs3d_DatumAttribute_ShadingNumberOfFacettes
};

enum
{
  Prs3d_DatumAttribute_NB = Prs3d_DatumAttribute_ShadingNumberOfFacettes + 1
};

//! Axes of a datum that are drawn, as bit flags.
enum Prs3d_DatumAxes : int
{
  Prs3d_DatumAxes_XAxis = 0x01,
  Prs3d_DatumAxes_YAxis = 0x02,
  Prs3d_DatumAxes_ZAxis = 0x04,
  Prs3d_DatumAxes_XYAxes = Prs3d_DatumAxes_XAxis | Prs3d_DatumAxes_YAxis,
  Prs3d_DatumAxes_YZAxes = Prs3d_DatumAxes_YAxis | Prs3d_DatumAxes_ZAxis,
  Prs3d_DatumAxes_XZAxes = Prs3d_DatumAxes_XAxis | Prs3d_DatumAxes_ZAxis,
  Prs3d_DatumAxes_XYZAxes = Prs3d_DatumAxes_XAxis | Prs3d_DatumAxes_YAxis | Prs3d_DatumAxes_ZAxis
};

#endif
