#ifndef VelkPrsAttribs_HeaderFile
#define VelkPrsAttribs_HeaderFile

#include <VelkCell3d.h>

#include <Quantity_ColorRGBA.hxx>
#include <XCAFDoc_VisMaterial.hxx>

#include <cstdint>

//! Grouping key of label owners: owners with equal keys share one shape
//! presentation. Serves as its own hasher.
struct VelkPrsAttribs
{
  quorvane::handle<VelkCell3d> Cell;
  quorvane::handle<XCAFDoc_VisMaterial> Material;
  Quantity_ColorRGBA ColorSurf = Quantity_ColorRGBA(Quantity_Color(Quantity_NOC_YELLOW), 1.0f);
  Quantity_Color ColorCurv = Quantity_Color(Quantity_NOC_YELLOW);
  int DataSource = 0;
  int StyleExtra = 0; //!< the mesh id of the label style
  bool IsMutable = false;
  bool IsDynamicStyle = false;

  //! Same cell and material objects, colours within the kernel's colour
  //! tolerance, the rest exactly equal.
  static bool IsEqual(const VelkPrsAttribs& theKey1, const VelkPrsAttribs& theKey2)
  {
    return theKey1.Cell == theKey2.Cell && theKey1.Material == theKey2.Material
        && !theKey1.ColorSurf.IsDifferent(theKey2.ColorSurf) && !theKey1.ColorCurv.IsDifferent(theKey2.ColorCurv)
        && theKey1.DataSource == theKey2.DataSource && theKey1.StyleExtra == theKey2.StyleExtra
        && theKey1.IsMutable == theKey2.IsMutable && theKey1.IsDynamicStyle == theKey2.IsDynamicStyle;
  }

  //! Cell index, colours and material address; flags and StyleExtra take no part.
  static int HashCode(const VelkPrsAttribs& theKey, const int theUpperBound)
  {
    const unsigned int aCellHash = theKey.Cell.IsNull() ? 0u : unsigned(VelkCell3d::HashCode(theKey.Cell, theUpperBound));
    const unsigned int aSum = (aCellHash ^ unsigned(::HashCode(theKey.ColorSurf, theUpperBound))
                               ^ unsigned(::HashCode(theKey.ColorCurv, theUpperBound))
                               ^ addressHash(theKey.Material.get(), theUpperBound))
                            + unsigned(theKey.DataSource);
    return int((aSum & 0x7FFFFFFFu) % unsigned(theUpperBound)) + 1;
  }

  //! Upper and lower halves of the address XORed.
  static unsigned int addressHash(const void* theAddress, const int theUpperBound)
  {
    const uint64_t anAddr = reinterpret_cast<uintptr_t>(theAddress);
    const uint64_t aMixed = (anAddr >> 32) ^ (anAddr & 0xFFFFFFFFu);
    return unsigned((aMixed & 0x7FFFFFFFu) % uint64_t(theUpperBound)) + 1u;
  }
};

#endif
