/*
 * Builds a zip at `path` from in-memory name and byte pairs with libzip, replacing any existing
 * file; on the first failure it discards the archive and throws.
 */
#include "zipwriter.h"

#include <stdexcept>
#include <zip.h>

namespace testsupport {

void WriteZip(const std::string& path,
              const std::vector<std::pair<std::string, std::string>>& files)
{
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip) {
        throw std::runtime_error("cannot create " + path);
    }
    for (const auto& [name, bytes] : files) {
        // The bytes stay alive until zip_close, which reads them.
        zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        // ZIP_FL_OVERWRITE lets a repeated name replace the earlier entry instead of failing.
        if (!source || zip_file_add(zip, name.c_str(), source, ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(source);
            zip_discard(zip);
            throw std::runtime_error("cannot add " + name + " to " + path);
        }
    }
    // The data is written only at zip_close; if that fails the archive is still open, so it is
    // discarded.
    if (zip_close(zip) != 0) {
        zip_discard(zip);
        throw std::runtime_error("cannot write " + path);
    }
}

} // namespace testsupport
