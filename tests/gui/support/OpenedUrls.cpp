// SPDX-License-Identifier: GPL-3.0-or-later
#include "OpenedUrls.h"

// Records each URL it is handed, in order of arrival.
void OpenedUrls::open(const QUrl& url) {
    urls.append(url);
}
