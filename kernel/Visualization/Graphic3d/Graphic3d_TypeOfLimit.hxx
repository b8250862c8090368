#ifndef Graphic3d_TypeOfLimit_HeaderFile
#define Graphic3d_TypeOfLimit_HeaderFile

//! Capabilities and limits a graphic driver reports through InquireLimit.
//! The numbering is relied on by applications (16 flat shading, 17 mesh edges).
enum Graphic3d_TypeOfLimit : int
{
  Graphic3d_TypeOfLimit_MaxNbLights,                          //!< lights in one view
  Graphic3d_TypeOfLimit_MaxNbClipPlanes,                      //!< clipping planes in one view
  Graphic3d_TypeOfLimit_MaxNbViews,                           //!< views of one driver
  Graphic3d_TypeOfLimit_MaxTextureSize,                       //!< texture side in pixels
  Graphic3d_TypeOfLimit_MaxViewDumpSizeX,                     //!< image dump width
  Graphic3d_TypeOfLimit_MaxViewDumpSizeY,                     //!< image dump height
  Graphic3d_TypeOfLimit_MaxCombinedTextureUnits,              //!< texture units
  Graphic3d_TypeOfLimit_MaxMsaa,                              //!< multisampling samples
  Graphic3d_TypeOfLimit_HasPBR,                               //!< physically based shading
  Graphic3d_TypeOfLimit_HasRayTracing,                        //!< ray tracing
  Graphic3d_TypeOfLimit_HasRayTracingTextures,                //!< textures in ray tracing
  Graphic3d_TypeOfLimit_HasRayTracingAdaptiveSampling,        //!< adaptive screen sampling
  Graphic3d_TypeOfLimit_HasRayTracingAdaptiveSamplingAtomic,  //!< adaptive sampling with atomics
  Graphic3d_TypeOfLimit_HasSRGB,                              //!< sRGB rendering
  Graphic3d_TypeOfLimit_HasBlendedOit,                        //!< order-independent transparency
  Graphic3d_TypeOfLimit_HasBlendedOitMsaa,                    //!< the same with multisampling
  Graphic3d_TypeOfLimit_HasFlatShading,                       //!< facet shading without normals
  Graphic3d_TypeOfLimit_HasMeshEdges,                         //!< mesh edges drawn by the shading program
  Graphic3d_TypeOfLimit_IsWorkaroundFBO,                      //!< off-screen buffers need a workaround
  Graphic3d_TypeOfLimit_NB
};

#endif
