# The exchange with the management server: URL splitting, the form post over the HTTP seam, heartbeat and
# upload.
target_sources(quill_shell PRIVATE url_parts.cpp exchange_code_page.cpp form_post.cpp server_exchange.cpp)
