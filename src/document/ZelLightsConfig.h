#ifndef ZelLightsConfig_HeaderFile
#define ZelLightsConfig_HeaderFile

#include <Graphic3d_CLight.hxx>
#include <Graphic3d_LightSet.hxx>
#include <Standard_Transient.hxx>
#include <TCollection_AsciiString.hxx>

//! Light sources that came with a document.
class ZelLightsConfig : public Standard_Transient
{
  QRV_DEFINE_RTTI(ZelLightsConfig, Standard_Transient)
public:
  TCollection_AsciiString Name; //!< empty when made by an importer
  Graphic3d_LightSet Lights;

  ZelLightsConfig() {}

  //! Multi-line description of theLight for the message panel. Raises
  //! Standard_ConstructionError for a directed light without direction.
  static TCollection_AsciiString LightToString(const Graphic3d_CLight& theLight);
};

#endif
