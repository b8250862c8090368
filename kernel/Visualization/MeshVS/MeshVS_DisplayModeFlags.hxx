#ifndef MeshVS_DisplayModeFlags_HeaderFile
#define MeshVS_DisplayModeFlags_HeaderFile

//! Display modes of mesh presentations and the kinds of data builders draw, as bit flags.
typedef int MeshVS_DisplayModeFlags;

enum
{
  MeshVS_DMF_WireFrame             = 0x0001,
  MeshVS_DMF_Shading               = 0x0002,
  MeshVS_DMF_Shrink                = 0x0003,
  MeshVS_DMF_OCCMask               = MeshVS_DMF_WireFrame | MeshVS_DMF_Shading,
  MeshVS_DMF_VectorDataPrs         = 0x0004,
  MeshVS_DMF_NodalColorDataPrs     = 0x0008,
  MeshVS_DMF_ElementalColorDataPrs = 0x0010,
  MeshVS_DMF_TextDataPrs           = 0x0020,
  MeshVS_DMF_EntitiesWithData      = 0x0040,
  MeshVS_DMF_DeformedPrsWireFrame  = 0x0080,
  MeshVS_DMF_DeformedPrsShading    = 0x0100,
  MeshVS_DMF_DeformedPrsShrink     = 0x0180,
  MeshVS_DMF_DeformedMask          = MeshVS_DMF_DeformedPrsWireFrame | MeshVS_DMF_DeformedPrsShading,
  MeshVS_DMF_SelectionPrs          = 0x0200,
  MeshVS_DMF_HilightPrs            = 0x0400,
  MeshVS_DMF_User                  = 0x0800
};

//! Order in which a mesh presentation runs its builders (lower first).
typedef int MeshVS_BuilderPriority;

enum
{
  MeshVS_BP_Mesh      = 5,
  MeshVS_BP_NodalColor = 10,
  MeshVS_BP_ElemColor = 15,
  MeshVS_BP_Text      = 20,
  MeshVS_BP_Vector    = 25,
  MeshVS_BP_User      = 30,
  MeshVS_BP_Default   = MeshVS_BP_User
};

#endif
