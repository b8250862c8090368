#ifndef OpenGl_RenderFilter_HeaderFile
#define OpenGl_RenderFilter_HeaderFile

//! Bit flags of the elements a rendering pass draws.
enum OpenGl_RenderFilter : int
{
  OpenGl_RenderFilter_Empty = 0x000,
  OpenGl_RenderFilter_OpaqueOnly = 0x001,      //!< skip transparent elements (kept for the transparency pass)
  OpenGl_RenderFilter_TransparentOnly = 0x002, //!< only transparent elements
  OpenGl_RenderFilter_NonRaytraceableOnly = 0x004,
  OpenGl_RenderFilter_FillModeOnly = 0x008,    //!< only filled primitives (capping, depth pre-pass)
  OpenGl_RenderFilter_SkipTrsfPersistence = 0x010 //!< skip structures with transform persistence (shadow maps)
};

#endif
