#ifndef XmlLDrivers_HeaderFile
#define XmlLDrivers_HeaderFile

#include <TCollection_AsciiString.hxx>

//! The XML document layout (docs/xmlxcaf-format.md) shared by the XML
//! formats: the attribute drivers are those of the binary formats, the
//! attributes' fields written as XML.
class XmlLDrivers
{
public:
  //! Version of the layout written: 2 since shape sections hold curves and
  //! surfaces. Every version up to it is read.
  static Standard_Integer LayoutVersion() { return 2; }

  //! The format named by the document element of an XML document whose
  //! first bytes are theHead; empty when the head is not one.
  static TCollection_AsciiString FormatOfContent(const char* theHead, const Standard_Size theLength);
};

#endif
