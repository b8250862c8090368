#ifndef XmlObjMgt_HeaderFile
#define XmlObjMgt_HeaderFile

#include <XmlObjMgt_Element.hxx>

#include <ostream>

//! A small XML reader and writer for the kernel's XML documents: UTF-8,
//! elements, attributes, text, CDATA sections, comments and processing
//! instructions; the five named entities and numeric character references.
//! Document type declarations are refused, so no entity can expand.
class XmlObjMgt
{
public:
  //! Most nested elements a parsed document may have.
  static constexpr int MaxDepth = 256;

  //! Parses theSize bytes into theRoot (the document element). False with
  //! theError ("<reason> at line N") on malformed input; the tree then holds
  //! what was read so far.
  static Standard_Boolean Parse(const char* theData, const Standard_Size theSize, XmlObjMgt_Element& theRoot,
                                std::string& theError);

  //! Escapes theText for an attribute value (quotes, markup characters,
  //! line ends and tabs) or for element text.
  static void Escape(const std::string& theText, std::string& theResult, const Standard_Boolean theIsAttribute);

  //! Writes theElement (with its children) at indentation theIndent.
  static void Write(const XmlObjMgt_Element& theElement, std::string& theResult, const int theIndent = 0);
};

#endif
