#ifndef BinMDF_Archive_HeaderFile
#define BinMDF_Archive_HeaderFile

#include <Quantity_ColorRGBA.hxx>
#include <Standard_GUID.hxx>
#include <TColStd_HArray1OfByte.hxx>
#include <TColStd_HArray1OfExtendedString.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TDF_Label.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Ax2.hxx>
#include <gp_Pln.hxx>

#include <functional>

class Image_Texture;

//! The fields of a stored attribute, read or written. An attribute driver
//! describes its attribute once with these calls; the binary document
//! stores the values in call order, the XML document under their names.
//! In writing the values are taken from the arguments, in reading they are
//! replaced by the stored ones, so one exchange function serves both.
//!
//! Every call returns false on failure (bad or missing data, reading only);
//! the first failure is kept and later calls fail at once.
class BinMDF_Archive
{
public:
  virtual ~BinMDF_Archive() {}

  virtual Standard_Boolean IsReading() const = 0;

  virtual Standard_Boolean Int(const char* theName, Standard_Integer& theValue) = 0;
  //! A finite real.
  virtual Standard_Boolean Real(const char* theName, Standard_Real& theValue) = 0;
  //! theCount finite reals stored as one field.
  virtual Standard_Boolean Reals(const char* theName, Standard_Real* theValues, const Standard_Integer theCount) = 0;
  virtual Standard_Boolean Floats(const char* theName, Standard_ShortReal* theValues,
                                  const Standard_Integer theCount) = 0;
  virtual Standard_Boolean Flag(const char* theName, Standard_Boolean& theValue) = 0;
  virtual Standard_Boolean Text(const char* theName, TCollection_ExtendedString& theValue) = 0;
  virtual Standard_Boolean Text(const char* theName, TCollection_AsciiString& theValue) = 0;

  //! Arrays with their bounds; a null handle stands for "no array".
  virtual Standard_Boolean Array(const char* theName, quorvane::handle<TColStd_HArray1OfInteger>& theArray) = 0;
  virtual Standard_Boolean Array(const char* theName, quorvane::handle<TColStd_HArray1OfReal>& theArray) = 0;
  virtual Standard_Boolean Array(const char* theName, quorvane::handle<TColStd_HArray1OfByte>& theArray) = 0;
  virtual Standard_Boolean Array(const char* theName, quorvane::handle<TColStd_HArray1OfExtendedString>& theArray) = 0;

  //! A label of the document (null allowed); reading creates it when missing.
  virtual Standard_Boolean Label(const char* theName, TDF_Label& theLabel) = 0;
  //! A shape of the document's shape section (null allowed).
  virtual Standard_Boolean Shape(const char* theName, TopoDS_Shape& theShape) = 0;
  //! A location of the document's shape section.
  virtual Standard_Boolean Location(const char* theName, TopLoc_Location& theLoc) = 0;

  //! A list of theCount items, each between BeginItem() and EndItem(). In
  //! reading theCount receives the stored count, never more items than
  //! the data left can hold.
  virtual Standard_Boolean BeginList(const char* theName, Standard_Integer& theCount) = 0;
  virtual Standard_Boolean BeginItem() = 0;
  virtual Standard_Boolean EndItem() = 0;
  virtual Standard_Boolean EndList() = 0;

  //! Reading: runs theAction once every attribute of the document is on its
  //! label (to link attributes to each other); false from it fails the read.
  virtual void Defer(const std::function<Standard_Boolean()>& theAction) = 0;

  //! Records a failure (the first one only); returns false.
  virtual Standard_Boolean Fail(const char* theWhat) = 0;

  // Composite fields.

  Standard_Boolean Guid(const char* theName, Standard_GUID& theValue);
  //! An enumeration value in theFirst..theLast.
  template <class TheEnum>
  Standard_Boolean Enum(const char* theName, TheEnum& theValue, const TheEnum theFirst, const TheEnum theLast)
  {
    Standard_Integer aValue = static_cast<Standard_Integer>(theValue);
    if (!Int(theName, aValue))
      return Standard_False;
    if (aValue < static_cast<Standard_Integer>(theFirst) || aValue > static_cast<Standard_Integer>(theLast))
      return Fail("enumeration value out of range");
    theValue = static_cast<TheEnum>(aValue);
    return Standard_True;
  }
  Standard_Boolean Pnt(const char* theName, gp_Pnt& theValue);
  //! A direction; fails on a null vector.
  Standard_Boolean Dir(const char* theName, gp_Dir& theValue);
  Standard_Boolean Ax2(const char* theName, gp_Ax2& theValue);
  Standard_Boolean Pln(const char* theName, gp_Pln& theValue);
  Standard_Boolean Color(const char* theName, Quantity_Color& theValue);
  Standard_Boolean Color(const char* theName, Quantity_ColorRGBA& theValue);
  //! A string handle: absent (null) or present.
  Standard_Boolean Text(const char* theName, quorvane::handle<TCollection_HAsciiString>& theValue);
  //! A texture (file, part of a file, or an embedded buffer); null allowed.
  Standard_Boolean Texture(const char* theName, quorvane::handle<Image_Texture>& theValue);

};

#endif
