/*
 * Appends each URL it is handed to the public list, in the order of the calls.
 */
#include "OpenedUrls.h"

void OpenedUrls::open(const QUrl& url) {
    urls.append(url);
}
