#ifndef FormatProbe_HeaderFile
#define FormatProbe_HeaderFile

#include <TCollection_AsciiString.hxx>

#include <cstddef>
#include <string>

//! The first bytes of a file and its extension, as the content signs of the
//! format table see them: UTF-16 text is turned into UTF-8 first, and the
//! bytes past those read are zeros, so that every search ends.
class FormatProbe
{
public:
  //! How many bytes of a file the signs see.
  static constexpr size_t THE_SIZE = 2048;

  //! theExtension lower case and without the dot (FileTools::GetFileNameAndExtension).
  FormatProbe(const TCollection_AsciiString& thePath, const TCollection_AsciiString& theExtension);

  //! Reads the first bytes of the path; false when it cannot be opened.
  bool Read();

  //! Takes theSize bytes of theData (at most THE_SIZE) in place of the file's.
  void SetBytes(const char* theData, size_t theSize);

  const TCollection_AsciiString& Path() const { return myPath; }
  size_t NbRead() const { return myNbRead; }

  //! Whether the extension equals theExtension (lower case).
  bool ExtensionIs(const char* theExtension) const { return myExtension.IsEqual(theExtension); }

  //! The byte at thePos; zero past the bytes read.
  unsigned char Byte(size_t thePos) const { return thePos < THE_SIZE ? myData[thePos] : 0; }

  bool StartsWith(const char* theSign, size_t theOffset = 0) const;

  //! Searches the bytes read up to the first zero byte.
  bool Contains(const char* theSign) const;

  //! Whether theSign comes first once white space and "#" comment lines are passed.
  bool StartsWithPastComments(const char* theSign) const;

  bool IsSpace(size_t thePos) const
  {
    const unsigned char aChar = Byte(thePos);
    return aChar == ' ' || (aChar >= 9 && aChar <= 13);
  }

  //! Whether every byte read is a printable character, white space or
  //! part of a multi-byte character.
  bool IsText() const;

  //! The name of the root element of an XML document (a namespace prefix
  //! dropped), found past a byte-order mark, white space, any well-formed
  //! XML declaration, comments, processing instructions and a document type
  //! declaration; empty when the bytes read are no such start of XML.
  const std::string& XmlRoot() const;

  //! Whether the root's start tag, as far as it was read, holds
  //! theName="theValue" (either quote, blanks around "=").
  bool XmlRootHasAttribute(const char* theName, const char* theValue) const;

private:
  void decodeUtf16();
  void findXmlRoot() const;

private:
  TCollection_AsciiString myPath;
  TCollection_AsciiString myExtension;
  unsigned char myData[THE_SIZE + 1] = {}; // one zero past the end ends every search
  size_t myNbRead = 0;
  // Worked out on first use: most files are told before a sign asks.
  mutable int myIsText = -1;
  mutable bool myIsXmlFound = false;
  mutable std::string myXmlRoot;
  mutable std::string myXmlRootAttrs;
};

#endif
