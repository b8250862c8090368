#ifndef Graphic3d_FrameStatsCounter_HeaderFile
#define Graphic3d_FrameStatsCounter_HeaderFile

//! Counters of the frame statistics. The first group counts what the scene
//! holds, the second what the last frame drew (after culling).
enum Graphic3d_FrameStatsCounter : int
{
  Graphic3d_FrameStatsCounter_NbLayers = 0,        //!< Z-layers
  Graphic3d_FrameStatsCounter_NbStructs,           //!< displayed structures
  Graphic3d_FrameStatsCounter_EstimatedBytesGeom,  //!< GPU memory of vertex and index buffers
  Graphic3d_FrameStatsCounter_EstimatedBytesFbos,  //!< GPU memory of frame buffers
  Graphic3d_FrameStatsCounter_EstimatedBytesTextures, //!< GPU memory of textures

  Graphic3d_FrameStatsCounter_NbLayersNotCulled,
  Graphic3d_FrameStatsCounter_NbStructsNotCulled,
  Graphic3d_FrameStatsCounter_NbGroupsNotCulled,
  Graphic3d_FrameStatsCounter_NbElemsNotCulled,      //!< elements of any kind
  Graphic3d_FrameStatsCounter_NbElemsFillNotCulled,  //!< arrays of filled primitives
  Graphic3d_FrameStatsCounter_NbElemsLineNotCulled,  //!< arrays of lines
  Graphic3d_FrameStatsCounter_NbElemsPointNotCulled, //!< arrays of points
  Graphic3d_FrameStatsCounter_NbElemsTextNotCulled,  //!< texts
  Graphic3d_FrameStatsCounter_NbTrianglesNotCulled,
  Graphic3d_FrameStatsCounter_NbLinesNotCulled,
  Graphic3d_FrameStatsCounter_NbPointsNotCulled
};

enum
{
  Graphic3d_FrameStatsCounter_NB = Graphic3d_FrameStatsCounter_NbPointsNotCulled + 1,
  Graphic3d_FrameStatsCounter_SCENE_LOWER = Graphic3d_FrameStatsCounter_NbLayers,
  Graphic3d_FrameStatsCounter_SCENE_UPPER = Graphic3d_FrameStatsCounter_EstimatedBytesTextures,
  Graphic3d_FrameStatsCounter_RENDERED_LOWER = Graphic3d_FrameStatsCounter_NbLayersNotCulled,
  Graphic3d_FrameStatsCounter_RENDERED_UPPER = Graphic3d_FrameStatsCounter_NbPointsNotCulled
};

#endif
