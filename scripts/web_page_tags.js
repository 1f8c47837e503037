// Writes the web site's address into the link-preview tags of the page (index.html), which name
// the poster relatively until then: preview crawlers take only absolute addresses. The Twitter
// card takes its title, text and picture from the Open Graph tags.
// Usage: node scripts/web_page_tags.js PAGE [ADDRESS]
//        node scripts/web_page_tags.js --check ADDRESS    (only says whether it would be taken)
// ADDRESS is where the site's folder is served, an http or https address ("https://party.example/
// zizidi/"). Without it the page is left as it is and a note says what its tags lack. An address
// that is not one is refused, with the reason, before anything is written.
'use strict';
const fs = require('fs');

// The site's folder as an address that ends in "/", or an Error saying why it cannot be one.
function siteAddress(text) {
  let url;
  try {
    url = new URL(text);
  } catch (error) {
    return new Error(`"${text}" is not an address`);
  }
  if (url.protocol !== 'http:' && url.protocol !== 'https:')
    return new Error(`"${text}" is not an http or https address`);
  if (url.username || url.password || url.search || url.hash)
    return new Error(`"${text}" holds a user, a query or a fragment; give the folder's address`);
  if (!url.pathname.endsWith('/'))
    url.pathname += '/';
  return url;
}

// For an attribute between double quotes.
const escapedAttribute = (text) => text.replace(/&/g, '&amp;').replace(/"/g, '&quot;')
  .replace(/</g, '&lt;').replace(/>/g, '&gt;');

function withAddress(page, url) {
  const poster = escapedAttribute(new URL('poster.jpg', url).href);
  const imageTag = /(<meta property="og:image" content=")poster\.jpg(">)/;
  const typeTag = '<meta property="og:type" content="website">\n';
  if (!imageTag.test(page) || !page.includes(typeTag))
    throw new Error('the page lacks its og:type or og:image tag');
  return page.replace(imageTag, `$1${poster}$2`)
    .replace(typeTag, `${typeTag}<meta property="og:url" content="${escapedAttribute(url.href)}">\n`);
}

if (require.main === module) {
  const [pagePath, address] = process.argv.slice(2);
  if (!pagePath) {
    console.error('usage: node scripts/web_page_tags.js PAGE [ADDRESS]');
    process.exit(2);
  }
  if (address === undefined) {
    console.error('web release: no --site address given: the link-preview tags name the poster ' +
                  'as "poster.jpg" and the page has no og:url, so chats and social sites show ' +
                  'no picture; give the address the folder is served at for both.');
    process.exit(0);
  }
  const url = siteAddress(address);
  if (url instanceof Error) {
    console.error(`web release: --site ${url.message}`);
    process.exit(2);
  }
  if (pagePath === '--check')
    process.exit(0);
  fs.writeFileSync(pagePath, withAddress(fs.readFileSync(pagePath, 'utf8'), url));
}

module.exports = { siteAddress, withAddress };
