#ifndef XmlObjMgt_Element_HeaderFile
#define XmlObjMgt_Element_HeaderFile

#include <Standard_TypeDef.hxx>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

//! An XML element in memory: a name, attributes in order, child elements
//! in order and the text directly inside it (character data and CDATA
//! sections joined). Names and values are UTF-8, entities already decoded.
class XmlObjMgt_Element
{
public:
  XmlObjMgt_Element() {}
  explicit XmlObjMgt_Element(const std::string& theName) : myName(theName) {}

  const std::string& Name() const { return myName; }
  void SetName(const std::string& theName) { myName = theName; }

  //! The value of attribute theName; null when absent.
  const std::string* Attribute(const char* theName) const
  {
    for (const std::pair<std::string, std::string>& anAttribute : myAttributes)
    {
      if (anAttribute.first == theName)
        return &anAttribute.second;
    }
    return nullptr;
  }
  //! Adds an attribute (callers keep names unique).
  void SetAttribute(const std::string& theName, const std::string& theValue)
  {
    myAttributes.emplace_back(theName, theValue);
  }
  const std::vector<std::pair<std::string, std::string>>& Attributes() const { return myAttributes; }

  const std::vector<XmlObjMgt_Element>& Children() const { return myChildren; }
  std::vector<XmlObjMgt_Element>& ChangeChildren() { return myChildren; }
  //! Appends a child named theName and returns it.
  XmlObjMgt_Element& AddChild(const std::string& theName)
  {
    myChildren.emplace_back(theName);
    return myChildren.back();
  }
  //! The first child named theName; null when none.
  const XmlObjMgt_Element* Child(const char* theName) const
  {
    for (const XmlObjMgt_Element& aChild : myChildren)
    {
      if (aChild.myName == theName)
        return &aChild;
    }
    return nullptr;
  }

  const std::string& Text() const { return myText; }
  std::string& ChangeText() { return myText; }

private:
  std::string myName;
  std::vector<std::pair<std::string, std::string>> myAttributes;
  std::vector<XmlObjMgt_Element> myChildren;
  std::string myText;
};

#endif
