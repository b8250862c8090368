#ifndef PlyFile_HeaderFile
#define PlyFile_HeaderFile

// PLY files through the C call set of the RPly library (version 1.1.4), our
// own implementation: ascii and binary (both byte orders) read through
// per-property callbacks in file order; written one value at a time, or whole
// instances encoded beforehand (below the call set).
//
// Where RPly stops the program (a comment or obj_info line of 1024 characters
// or more, a property or element name of 256 or more) these calls report the
// error through the error callback and return 0. Every count and list length
// read from a file is checked against the bytes the file still holds.

#include <cstddef>
#include <cstdio>

typedef struct t_ply_* p_ply;
typedef struct t_ply_element_* p_ply_element;
typedef struct t_ply_property_* p_ply_property;
typedef struct t_ply_argument_* p_ply_argument;

enum
{
  PLY_LINE_SIZE = 1024, //!< header lines (comments) are shorter
  PLY_WORD_SIZE = 256   //!< names and tokens are shorter
};

typedef enum e_ply_io_mode_ : int
{
  PLY_READ,
  PLY_WRITE
} e_ply_io_mode;

typedef enum e_ply_storage_mode_ : int
{
  PLY_BIG_ENDIAN,
  PLY_LITTLE_ENDIAN,
  PLY_ASCII,
  PLY_DEFAULT //!< the byte order of this machine
} e_ply_storage_mode;

typedef enum e_ply_type : int
{
  PLY_INT8,
  PLY_UINT8,
  PLY_INT16,
  PLY_UINT16,
  PLY_INT32,
  PLY_UINT32,
  PLY_FLOAT32,
  PLY_FLOAT64,
  PLY_CHAR,
  PLY_UCHAR,
  PLY_SHORT,
  PLY_USHORT,
  PLY_INT,
  PLY_UINT,
  PLY_FLOAT,
  PLY_DOUBLE,
  PLY_LIST
} e_ply_type;

//! Receives every error text; theMessage is valid during the call only.
//! ply is null only when no handle could be made.
typedef void (*p_ply_error_cb)(p_ply ply, const char* message);

//! Receives one value; returning 0 stops ply_read() ("Aborted by user").
typedef int (*p_ply_read_cb)(p_ply_argument argument);

//! The user pointer and integer given to ply_open() or ply_create(); 1 on success.
int ply_get_ply_user_data(p_ply ply, void** pdata, long* idata);

//! Opens a file for reading (UTF-8 path); null on failure, reported through error_cb
//! (a null error_cb prints to stderr).
p_ply ply_open(const char* name, p_ply_error_cb error_cb, long idata, void* pdata);

//! Reads from an open file, which ply_close() does not close.
p_ply ply_open_from_file(FILE* file_pointer, p_ply_error_cb error_cb, long idata, void* pdata);

//! Reads and checks the header; 1 on success.
int ply_read_header(p_ply ply);

//! Registers the callback of a property; returns the element's instance
//! count, or 0 when the element or the property does not exist.
long ply_set_read_cb(p_ply ply, const char* element_name, const char* property_name, p_ply_read_cb read_cb,
                     void* pdata, long idata);

//! Beyond the RPly call set: receives values of an element in file order
//! (a list: its length, then its items), count of them, each call going on
//! where the one before stopped; a call may end inside an instance. The
//! values read before an error come before it is reported. Returning 0
//! stops ply_read() ("Aborted by user").
typedef int (*p_ply_read_values_cb)(p_ply_element element, const double* values, long count, void* pdata);

//! Beyond the RPly call set: the element's values go in blocks to read_cb
//! instead of one by one to its properties' callbacks; returns the
//! element's instance count, or 0 when the element does not exist.
long ply_set_read_values_cb(p_ply ply, const char* element_name, p_ply_read_values_cb read_cb, void* pdata);

//! Beyond the RPly call set: the callback and integer registered for a property (null and 0 when none).
int ply_get_property_read_cb(p_ply_property property, p_ply_read_cb* read_cb, long* idata);

int ply_get_argument_element(p_ply_argument argument, p_ply_element* element, long* instance_index);

//! For a list: length is the list length and value_index -1 for the call
//! carrying the length, then 0 to length - 1; for a scalar 1 and 0.
int ply_get_argument_property(p_ply_argument argument, p_ply_property* property, long* length, long* value_index);

int ply_get_argument_user_data(p_ply_argument argument, void** pdata, long* idata);

double ply_get_argument_value(p_ply_argument argument);

//! Reads the data, calling the registered callbacks in file order; 1 on success.
int ply_read(p_ply ply);

//! Header walk: the element after last (the first with null), null at the end.
p_ply_element ply_get_next_element(p_ply ply, p_ply_element last);
const char* ply_get_next_comment(p_ply ply, const char* last);
const char* ply_get_next_obj_info(p_ply ply, const char* last);
int ply_get_element_info(p_ply_element element, const char** name, long* ninstances);
p_ply_property ply_get_next_property(p_ply_element element, p_ply_property last);
//! For a scalar property length_type and value_type are those of the property itself.
int ply_get_property_info(p_ply_property property, const char** name, e_ply_type* type, e_ply_type* length_type,
                          e_ply_type* value_type);

//! Creates a file for writing; null on failure.
p_ply ply_create(const char* name, e_ply_storage_mode storage_mode, p_ply_error_cb error_cb, long idata, void* pdata);

//! Writes into an open file, which ply_close() does not close.
p_ply ply_create_to_file(FILE* file_pointer, e_ply_storage_mode storage_mode, p_ply_error_cb error_cb, long idata,
                         void* pdata);

int ply_add_element(p_ply ply, const char* name, long ninstances);
//! Adds a property to the last element; length_type and value_type matter for PLY_LIST only.
int ply_add_property(p_ply ply, const char* name, e_ply_type type, e_ply_type length_type, e_ply_type value_type);
int ply_add_list_property(p_ply ply, const char* name, e_ply_type length_type, e_ply_type value_type);
int ply_add_scalar_property(p_ply ply, const char* name, e_ply_type type);
int ply_add_comment(p_ply ply, const char* comment);
int ply_add_obj_info(p_ply ply, const char* obj_info);
int ply_write_header(p_ply ply);

//! Writes the next value of the data in declaration order (a list's length
//! first, then its items), converted to its declared type; 0 when it does
//! not fit that type or the data is complete.
int ply_write(p_ply ply, double value);

//! Flushes and closes; 1 on success. A written file must hold all its data.
int ply_close(p_ply ply);

// Beyond the RPly call set: whole instances written at once, so that large
// elements need not go one value per call.

//! Writes ninstances whole instances of the element being written, given as
//! the bytes ply_write() would write for them (as a PlyRowEncoder of the
//! file's storage mode makes them); the data must start at an instance.
//! 0 when more instances are given than remain, or on a write error.
int ply_write_encoded(p_ply ply, const void* data, size_t size, long ninstances);

#include <vector>

//! Values encoded as ply_write() would write them into a file of a storage
//! mode, into a buffer of its own: blocks of instances can be encoded on
//! several threads and written in order with ply_write_encoded().
class PlyRowEncoder
{
public:
  explicit PlyRowEncoder(e_ply_storage_mode theMode);

  //! Appends a value of type theType (a list's length and items take their
  //! own types); theIsLast ends the instance. False, appending nothing, when
  //! the value does not fit an integer type.
  bool Put(e_ply_type theType, double theValue, bool theIsLast);

  const char* Data() const { return myBytes.data(); }
  size_t Size() const { return mySize; }
  size_t Capacity() const { return myBytes.capacity(); }
  void Clear() { mySize = 0; }

private:
  e_ply_storage_mode myMode;
  std::vector<char> myBytes;
  size_t mySize;
};

#endif
